// Measures each kind's real conversion against its floor.
//
//   bench-conversao [--linhas N] [--tipo KIND] [--repeticoes R]
//
// For each kind: a synthetic export of N lines is written to a temporary
// folder; in a child process a fresh database is made from the sample schema
// and the export is converted through the engine exactly as the window does
// it (timed from the press of the button to the success box); in another child
// the floor runs the kind's bare prepared inserts on another fresh database.
// Each measurement runs in its own process so that its peak memory is its own.
// Both are repeated R times (default 3), alternating, and the best time of each
// counts: on a shared machine the slower runs measure the neighbours.

#include "TipoBench.h"

#include "banco/Conexao.h"
#include "banco/Transacao.h"
#include "importacao/Conversor.h"
#include "operador/Operador.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

std::vector<TipoBench>& tiposBench()
{
    static std::vector<TipoBench> tipos;
    return tipos;
}

namespace {

/// Shows nothing; a warning or an error is printed, since a benchmark whose
/// run failed measures nothing.
class OperadorSilencioso final : public Operador {
public:
    void alerta(const std::string& texto) override { std::cerr << "Alerta: " << texto << '\n'; }
    void erro(const std::string& texto) override { std::cerr << "Erro: " << texto << '\n'; }
    void informacao(const std::string&) override {}
    void mensagem(const std::string& texto) override { std::cerr << "Mensagem: " << texto << '\n'; }
    void barraMaximo(int) override {}
    void barraPosicao(int) override {}
    void barraAvanca() override {}
    void status(const std::string&) override {}
    void processaMensagens() override {}
};

struct Medida {
    double segundos = 0;
    long picoKb = 0;
    bool ok = false;
};

void criaBanco(const fs::path& caminho)
{
    // A measurement that failed may have left its database behind.
    fs::remove(caminho);
    const std::string comando = std::string("bash '") + TAVRIN_CRIA_BANCO + "' '" + caminho.string() + "' > /dev/null";
    if (std::system(comando.c_str()) != 0)
        throw std::runtime_error("não foi possível criar o banco " + caminho.string());
}

/// Runs `medir` in a child process and brings back its time and peak memory.
template <typename Funcao>
Medida emProcessoFilho(Funcao medir)
{
    int canal[2];
    if (pipe(canal) != 0)
        throw std::runtime_error("pipe");
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        Medida medida;
        try {
            medida.segundos = medir();
            medida.ok = true;
        } catch (const std::exception& erro) {
            std::cerr << "falhou: " << erro.what() << '\n';
        }
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        medida.picoKb = uso.ru_maxrss;
        if (write(canal[1], &medida, sizeof medida) != sizeof medida)
            _exit(2);
        _exit(0);
    }
    close(canal[1]);
    Medida medida;
    if (read(canal[0], &medida, sizeof medida) != sizeof medida)
        medida.ok = false;
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    return medida;
}

/// The better of two measurements: the shorter time of those that worked,
/// and the higher peak of memory.
Medida melhor(const Medida& a, const Medida& b)
{
    if (!a.ok)
        return b;
    if (!b.ok)
        return a;
    Medida m = a.segundos <= b.segundos ? a : b;
    m.picoKb = std::max(a.picoKb, b.picoKb);
    return m;
}

/// Seconds of CPU this process has used so far, user and system.
double segundosDeCpu()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

/// Wall-clock seconds of `trabalho`. With TAVRIN_BENCH_CPU set, also prints
/// its CPU seconds on stderr: on a busy machine they tell the work apart from
/// the waiting.
double cronometra(const std::function<void()>& trabalho)
{
    const double cpuAntes = segundosDeCpu();
    const auto inicio = std::chrono::steady_clock::now();
    trabalho();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (std::getenv("TAVRIN_BENCH_CPU"))
        std::fprintf(stderr, "  relogio_s=%.3f cpu_s=%.3f\n", segundos, segundosDeCpu() - cpuAntes);
    return segundos;
}

Medida conversaoReal(const TipoBench& tipo, const fs::path& pasta, const fs::path& exportacao, std::size_t linhas)
{
    return emProcessoFilho([&] {
        const fs::path banco = pasta / ("real-" + tipo.nome + ".FB");
        criaBanco(banco);
        if (tipo.prepara)
            tipo.prepara(banco.string(), linhas);
        OperadorSilencioso operador;
        Conversor conversor(operador);
        // As the window does when the database and the file are chosen.
        conversor.dbResult().setNomeBanco(banco.string());
        conversor.dbResult().abre();
        conversor.dbResult().testaConexao();
        conversor.dbResult().transacao().inicia();
        conversor.arquivo().abre(exportacao);
        const double segundos = cronometra([&] { conversor.Converte(tipo.tipo); });
        conversor.dbResult().fecha();
        fs::remove(banco);
        return segundos;
    });
}

Medida piso(const TipoBench& tipo, const fs::path& pasta, std::size_t linhas)
{
    return emProcessoFilho([&] {
        const fs::path banco = pasta / ("piso-" + tipo.nome + ".FB");
        criaBanco(banco);
        if (tipo.prepara)
            tipo.prepara(banco.string(), linhas);
        Conexao conexao;
        conexao.setNomeBanco(banco.string());
        conexao.abre();
        const double segundos = cronometra([&] { tipo.piso(conexao, linhas); });
        conexao.fecha();
        fs::remove(banco);
        return segundos;
    });
}

[[noreturn]] void uso()
{
    std::cerr << "Uso: bench-conversao [--linhas N] [--tipo produtos|inventario|clientes|fornecedores|receber]"
                 " [--repeticoes R] [--exporta ARQUIVO]\n"
                 "  --repeticoes mede R vezes a conversão e o piso e fica com o melhor tempo de cada (padrão 3).\n"
                 "  --exporta grava a exportação sintética do tipo escolhido em ARQUIVO e termina,\n"
                 "  para medir ou perfilar a conversão com o conversor-cli.\n";
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::size_t linhas = 100000;
    std::string escolhido;
    std::string soExporta;
    int repeticoes = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string argumento = argv[i];
        if (argumento == "--linhas" && i + 1 < argc)
            linhas = std::stoul(argv[++i]);
        else if (argumento == "--tipo" && i + 1 < argc)
            escolhido = argv[++i];
        else if (argumento == "--repeticoes" && i + 1 < argc)
            repeticoes = std::max(1, std::stoi(argv[++i]));
        else if (argumento == "--exporta" && i + 1 < argc)
            soExporta = argv[++i];
        else
            uso();
    }

    const std::vector<std::string> ordem = {"produtos", "inventario", "clientes", "fornecedores", "receber"};
    std::vector<TipoBench> tipos = tiposBench();
    std::sort(tipos.begin(), tipos.end(), [&](const TipoBench& a, const TipoBench& b) {
        return std::find(ordem.begin(), ordem.end(), a.nome) < std::find(ordem.begin(), ordem.end(), b.nome);
    });
    if (!escolhido.empty()) {
        std::erase_if(tipos, [&](const TipoBench& t) { return t.nome != escolhido; });
        if (tipos.empty()) {
            std::cerr << "Tipo desconhecido ou ainda sem medida: " << escolhido << '\n';
            return 2;
        }
    }

    if (!soExporta.empty()) {
        if (escolhido.empty())
            uso();
        std::ofstream saida(soExporta, std::ios::binary);
        tipos.front().geraExport(saida, std::min(linhas, tipos.front().maximoLinhas));
        return saida.good() ? 0 : 1;
    }

    const fs::path pasta = fs::temp_directory_path() / ("bench-tavrin-" + std::to_string(getpid()));
    fs::create_directories(pasta);
    int falhas = 0;
    for (const TipoBench& tipo : tipos) {
        // A kind that refuses longer exports is measured at its limit.
        const std::size_t linhasDoTipo = std::min(linhas, tipo.maximoLinhas);
        const fs::path exportacao = pasta / (tipo.nome + ".TXT");
        {
            std::ofstream saida(exportacao, std::ios::binary);
            tipo.geraExport(saida, linhasDoTipo);
        }
        Medida real;
        Medida chao;
        for (int vez = 0; vez < repeticoes; ++vez) {
            real = melhor(real, conversaoReal(tipo, pasta, exportacao, linhasDoTipo));
            chao = melhor(chao, piso(tipo, pasta, linhasDoTipo));
        }
        fs::remove(exportacao);
        if (!real.ok || !chao.ok) {
            std::cerr << "tipo=" << tipo.nome << ": a medida falhou\n";
            ++falhas;
            continue;
        }
        const double linhasS = static_cast<double>(linhasDoTipo) / real.segundos;
        const double pisoS = static_cast<double>(linhasDoTipo) / chao.segundos;
        std::printf("tipo=%s linhas=%zu linhas_s=%.0f piso_s=%.0f razao=%.2f pico_mb=%.0f\n", tipo.nome.c_str(),
                    linhasDoTipo, linhasS, pisoS, linhasS / pisoS, static_cast<double>(real.picoKb) / 1024.0);
        std::fflush(stdout);
    }
    fs::remove_all(pasta);
    return falhas ? 1 : 0;
}
