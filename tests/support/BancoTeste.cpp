/*
 * Gives each test its own database file, copied from a model database that is built once for each
 * distinct schema text by running an external creation script. The model is made lazily on first
 * use and is shared by every test in the process, while file names from caminhoNovo keep parallel
 * runs apart. TesteComBanco opens a connection to the copy, and its helpers run single SQL
 * statements inside whichever transaction is open or in one of their own. executaIsql instead runs
 * whole scripts through isql-fb.
 */
#include "BancoTeste.h"

#include "banco/Consulta.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string leArquivo(const fs::path& caminho)
{
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    return conteudo.str();
}

fs::path pastaTrabalho()
{
    // The folder comes from a build-time macro; create_directories does nothing when it already
    // exists.
    fs::path pasta(TAVRIN_TEST_WORK_DIR);
    fs::create_directories(pasta);
    return pasta;
}

// Single quotes keep paths with spaces as one shell word in the commands below.
std::string citado(const fs::path& caminho) { return "'" + caminho.string() + "'"; }

/// The model database of the current schema, made on first use.
const fs::path& modelo()
{
    // A function-local static is initialised once per process, even with threads, so the script
    // runs at most once per process.
    static const fs::path caminho = [] {
        const std::string esquema = leArquivo(TAVRIN_SCHEMA_FILE);
        // Keying the name on the schema text's hash means an edited schema gets a new model file,
        // while an unchanged one reuses the file from earlier runs.
        const fs::path destino =
            pastaTrabalho() / ("modelo-" + std::to_string(std::hash<std::string>{}(esquema)) + ".FB");
        if (fs::exists(destino))
            return destino;
        // Made under a temporary name and renamed, so that tests running in
        // parallel never see a half-made model.
        const fs::path temporario = BancoTeste::caminhoNovo("modelo-tmp");
        const std::string comando = "bash " + std::string(TAVRIN_CRIA_BANCO) + " " + citado(temporario) +
                                    " > " + citado(temporario.string() + ".log") + " 2>&1";
        // On failure, the script's combined output becomes the exception message.
        if (std::system(comando.c_str()) != 0) {
            const std::string saida = leArquivo(temporario.string() + ".log");
            throw std::runtime_error("Falha ao criar o banco modelo: " + saida);
        }
        fs::remove(temporario.string() + ".log");
        fs::rename(temporario, destino);
        return destino;
    }();
    return caminho;
}

}  // namespace

fs::path BancoTeste::caminhoNovo(const std::string& prefixo)
{
    // The pid separates processes, the random seed separates reused pids, and the counter
    // separates calls in one process, giving names such as "teste-4242-917-0.FB".
    static std::atomic<unsigned> contador{0};
    static const unsigned semente = std::random_device{}();
    return pastaTrabalho() / (prefixo + "-" + std::to_string(::getpid()) + "-" + std::to_string(semente) + "-" +
                              std::to_string(contador++) + ".FB");
}

void BancoTeste::executaIsql(const std::string& roteiro)
{
    // This turns the ".FB" name into a ".sql" one, so the script and its log share the fresh stem.
    const fs::path arquivo = caminhoNovo("roteiro").replace_extension(".sql");
    const fs::path saida = fs::path(arquivo).replace_extension(".log");
    {
        // The temporary stream is destroyed at the end of this statement, flushing and closing the
        // file before isql-fb reads it.
        std::ofstream(arquivo, std::ios::binary) << roteiro;
    }
    // Standard input comes from /dev/null so isql-fb cannot wait on the terminal, and all of its
    // output goes to the log.
    const std::string comando = "isql-fb -q -bail -i " + citado(arquivo) + " < /dev/null > " + citado(saida) + " 2>&1";
    const int estado = std::system(comando.c_str());
    // The output is read before both files are removed, so it survives into the exception.
    const std::string texto = leArquivo(saida);
    fs::remove(arquivo);
    fs::remove(saida);
    if (estado != 0)
        throw std::runtime_error("isql-fb falhou: " + texto);
}

BancoTeste::BancoTeste()
{
    const fs::path destino = caminhoNovo("teste");
    // copy_file throws if the destination exists, which the fresh name avoids.
    fs::copy_file(modelo(), destino);
    caminho_ = destino.string();
}

BancoTeste::~BancoTeste()
{
    // The error_code overload keeps the destructor from throwing when the file is already gone.
    std::error_code ignorado;
    fs::remove(caminho_, ignorado);
}

TesteComBanco::TesteComBanco()
{
    conexao.setNomeBanco(banco.caminho());
    conexao.abre();
}

void TesteComBanco::executaSql(const std::string& sql)
{
    // An open transaction, such as a TesteEmTransacao's, is reused, so the statement is then
    // rolled back with the test; otherwise one is started and committed here.
    const bool jaHavia = conexao.transacao().emAndamento();
    if (!jaHavia)
        conexao.transacao().inicia();
    Consulta consulta(conexao);
    consulta.setSQL(sql);
    consulta.executa();
    if (!jaHavia)
        conexao.transacao().confirma();
}

std::string TesteComBanco::valorSql(const std::string& sql)
{
    const bool jaHavia = conexao.transacao().emAndamento();
    if (!jaHavia)
        conexao.transacao().inicia();
    std::string valor;
    {
        Consulta consulta(conexao);
        consulta.setSQL(sql);
        consulta.abre();
        valor = consulta.vazia() ? std::string() : consulta.campoNaPosicao(0);
    }
    if (!jaHavia)
        conexao.transacao().confirma();
    return valor;
}

int TesteComBanco::contaLinhas(const std::string& tabela)
{
    // count(*) always returns one row, so valorSql never yields "" here.
    return std::stoi(valorSql("select count(*) as N from " + tabela));
}
