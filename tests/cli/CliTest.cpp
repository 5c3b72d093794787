// conversor-cli as a program: its exit status and what it writes.

#include "BancoTeste.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The text the program puts before a failed conversion's reason on standard error.
const std::string prefixo = "Houve um erro ao realizar a conversão, motivo: ";
// The first line of the usage text. Bad usage shows it on standard error, and --ajuda shows it on
// standard output.
const std::string usoEsperado = "Uso: conversor-cli --banco <arquivo.FB | servidor:caminho>";

struct Resultado {
    // Stays -1 unless the program ended through a normal exit.
    int status = -1;
    std::string saida;
    std::string erro;
};

// Quotes text for a POSIX shell: the text goes inside single quotes and each ' becomes '\'', so
// it's gives 'it'\''s'.
std::string entreAspas(const std::string& texto)
{
    std::string citado = "'";
    for (char c : texto)
        citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return citado + "'";
}

std::string leTudo(const fs::path& caminho)
{
    // Binary mode keeps the bytes as written, so a CR in the output stays visible to the tests.
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

/// Runs the program with no terminal anywhere (input from /dev/null).
Resultado executa(const std::vector<std::string>& argumentos)
{
    // A fresh path on each call for standard output, and a path beside it ending in .err for
    // standard error.
    const fs::path saida = BancoTeste::caminhoNovo("cli").replace_extension(".out");
    const fs::path erro = fs::path(saida).replace_extension(".err");
    std::string comando = entreAspas(TAVRIN_CLI_PROGRAM);
    for (const std::string& argumento : argumentos)
        comando += " " + entreAspas(argumento);
    // Standard input comes from /dev/null so the program cannot wait on a terminal. Both outputs
    // go to the files that are read back below.
    comando += " < /dev/null > " + entreAspas(saida.string()) + " 2> " + entreAspas(erro.string());
    const int estado = std::system(comando.c_str());
    Resultado resultado;
    // WEXITSTATUS is read only when WIFEXITED reports a normal exit, so an end by signal leaves
    // -1.
    resultado.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    resultado.saida = leTudo(saida);
    resultado.erro = leTudo(erro);
    // Both output files are removed once they have been read.
    fs::remove(saida);
    fs::remove(erro);
    return resultado;
}

/// A fresh database that the program opens on its own: the test's connection
/// is closed while the program runs and opened again to look at the rows.
class CliTest : public TesteComBanco {
protected:
    // Every test gets an empty export file, recorded so it is removed later.
    CliTest() { exportacao = criaArquivo("exportacao", ".TXT", ""); }

    ~CliTest() override
    {
        for (const fs::path& arquivo : criados) {
            std::error_code ignorado;
            // The error_code overload keeps a failed removal from throwing out of the destructor.
            fs::remove(arquivo, ignorado);
        }
    }

    fs::path criaArquivo(const std::string& prefixo, const std::string& extensao, const std::string& conteudo)
    {
        const fs::path caminho = BancoTeste::caminhoNovo(prefixo).replace_extension(extensao);
        std::ofstream(caminho, std::ios::binary) << conteudo;
        criados.push_back(caminho);
        return caminho;
    }

    Resultado executaNoBanco(const std::vector<std::string>& argumentos)
    {
        // Closing first and reopening afterwards leaves the database to the program while it runs.
        // Calling executa directly keeps the test's connection open.
        conexao.fecha();
        Resultado resultado = executa(argumentos);
        conexao.abre();
        return resultado;
    }

    fs::path exportacao;
    std::vector<fs::path> criados;
};

TEST_F(CliTest, BadUsageExitsWithTwoAndPrintsTheUsage)
{
    // The local name hides the fixture member, so the member is reached through this.
    const std::string banco = this->banco.caminho();
    const std::string txt = exportacao.string();
    struct Caso {
        std::vector<std::string> argumentos;
        std::string problema;
    };
    const Caso casos[] = {
        {{}, "falta --banco."},
        {{"--banco", banco, txt}, "falta --tipo."},
        {{"--banco", banco, "--tipo", "clientes"}, "falta o arquivo a converter."},
        {{"--banco", banco, "--tipo", "vendas", txt}, "tipo desconhecido: \"vendas\"."},
        {{"--banco", banco, "--tipo", "clientes", "--senha", "segredo", txt},
         "a senha nunca é passada na linha de comando"},
        {{"--banco", banco, "--tipo", "clientes", txt, txt}, "informe um único arquivo a converter."},
        {{"--banco", banco, "--tipo", "clientes", "--tipo", "produtos", txt}, "--tipo foi informado mais de uma vez."},
        {{"--banco", banco, "--tipo", "clientes", "--lote", txt}, "opção desconhecida: --lote."},
        {{"--banco", banco, "--tipo", "clientes", txt, "--usuario"}, "falta o valor de --usuario."},
        {{"--banco=", "--tipo", "clientes", txt}, "o valor de --banco está vazio."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.problema);
        const Resultado resultado = executaNoBanco(caso.argumentos);
        EXPECT_EQ(resultado.status, 2);
        // rfind from position 0 matches only at the start, so this checks that standard error
        // begins with the program name and the problem.
        EXPECT_EQ(resultado.erro.rfind("conversor-cli: " + caso.problema, 0), 0u) << resultado.erro;
        EXPECT_NE(resultado.erro.find(usoEsperado), std::string::npos) << resultado.erro;
        EXPECT_EQ(resultado.saida, "");
    }

    // --ajuda prints the usage on standard output, exits with 0 and leaves standard error empty.
    // It runs without closing the test's connection.
    const Resultado ajuda = executa({"--ajuda"});
    EXPECT_EQ(ajuda.status, 0);
    EXPECT_EQ(ajuda.saida.rfind(usoEsperado, 0), 0u) << ajuda.saida;
    EXPECT_EQ(ajuda.erro, "");
}

TEST_F(CliTest, DatabaseThatCannotBeOpenedFailsWithOne)
{
    // A file inside a directory that does not exist, so opening it must fail.
    const fs::path inexistente = fs::path(banco.caminho()).parent_path() / "nao-existe" / "VELTARA.FB";

    const Resultado resultado = executa({"--banco", inexistente.string(), "--tipo", "clientes", exportacao.string()});

    EXPECT_EQ(resultado.status, 1);
    EXPECT_EQ(resultado.erro.rfind("conversor-cli: ", 0), 0u) << resultado.erro;
    EXPECT_NE(resultado.erro.find("VELTARA.FB"), std::string::npos) << resultado.erro;
    // The failure is one message ending in a full stop and a newline, with no success text.
    EXPECT_TRUE(resultado.erro.ends_with(".\n")) << resultado.erro;
    EXPECT_EQ(resultado.erro.find("Informação"), std::string::npos) << resultado.erro;
}

TEST_F(CliTest, UnreadablePasswordFileFailsWithOne)
{
    const std::string semSenha = (fs::path(banco.caminho()).parent_path() / "nao-existe.senha").string();

    const Resultado resultado = executaNoBanco(
        {"--banco", banco.caminho(), "--tipo", "clientes", "--senha-arquivo", semSenha, exportacao.string()});

    EXPECT_EQ(resultado.status, 1);
    // Standard error holds only this one line, which names the password file's path.
    EXPECT_EQ(resultado.erro, "conversor-cli: Não foi possível ler o arquivo de senha " + semSenha + ".\n");
}

TEST_F(CliTest, TableThatCannotBeClearedFailsWithOneAndChangesNothing)
{
    // A PEDIDO row refers to the FORNECE row, so the foreign key refuses any attempt to empty
    // FORNECE.
    executaSql("create table PEDIDO (CODFORNEC varchar(10) references FORNECE (CODFORNEC))");
    executaSql("insert into FORNECE (CODFORNEC) values ('000001')");
    executaSql("insert into PEDIDO (CODFORNEC) values ('000001')");

    const Resultado resultado =
        executaNoBanco({"--banco", banco.caminho(), "--tipo", "fornecedores", exportacao.string()});

    EXPECT_EQ(resultado.status, 1);
    // Standard error starts with the table's deletion error, followed by the hint and then the
    // final reason after the prefix.
    EXPECT_EQ(resultado.erro.rfind("Erro: Erro na Exclusão da tabela FORNECE.\n", 0), 0u) << resultado.erro;
    EXPECT_NE(resultado.erro.find("\nVerifique se a tabela está em Transação.\nconversor-cli: " + prefixo +
                                  "\nA tabela FORNECE não pôde ser esvaziada; nada foi convertido.\n"),
              std::string::npos)
        << resultado.erro;
    EXPECT_TRUE(resultado.erro.ends_with("nada foi convertido.\n")) << resultado.erro;
    // No carriage return may reach standard error; line breaks must be plain newlines.
    EXPECT_EQ(resultado.erro.find('\r'), std::string::npos) << "CR shown as line breaks";
    EXPECT_EQ(resultado.saida, "");
    // The run changed nothing, so the FORNECE row is still there.
    EXPECT_EQ(contaLinhas("FORNECE"), 1);
}

struct TipoCli {
    const char* nome;
    const char* tabela;  // a table the run empties; DOCUREC is kept
    const char* linhaExistente;
    const char* sucesso;
};

// Makes gtest print a parameter as its type name instead of its bytes.
void PrintTo(const TipoCli& tipo, std::ostream* saida) { *saida << tipo.nome; }

class CliSucessoTest : public CliTest, public ::testing::WithParamInterface<TipoCli> {};

// Each type runs on an empty export with a row already in its table, and is given a user and a
// password file.
TEST_P(CliSucessoTest, EmptyExportSucceedsWithZeroAndTheSuccessText)
{
    const TipoCli& tipo = GetParam();
    executaSql(tipo.linhaExistente);
    const fs::path senha = criaArquivo("senha", ".txt", "masterkey\n");

    const Resultado resultado =
        executaNoBanco({"--banco", banco.caminho(), "--tipo", tipo.nome, "--usuario", "SYSDBA", "--senha-arquivo",
                        senha.string(), exportacao.string()});

    EXPECT_EQ(resultado.status, 0) << resultado.erro;
    // Success writes only the Informação line to standard error and nothing to standard output.
    EXPECT_EQ(resultado.erro, std::string("Informação: ") + tipo.sucesso + "\n");
    EXPECT_EQ(resultado.saida, "");
    // The run emptied each table except DOCUREC, whose single row remains.
    EXPECT_EQ(contaLinhas(tipo.tabela), std::string(tipo.tabela) == "DOCUREC" ? 1 : 0);
}

// The last argument names each instance after its type.
INSTANTIATE_TEST_SUITE_P(
    Tipos, CliSucessoTest,
    ::testing::Values(
        TipoCli{"produtos", "PRODUTO", "insert into PRODUTO (CODPROD) values ('000001')",
                "Conversão de Produtos concluída com sucesso!"},
        TipoCli{"clientes", "CLIENTE", "insert into CLIENTE (CODCLIENTE) values ('00000001')",
                "Conversão de Clientes concluída com sucesso!"},
        TipoCli{"fornecedores", "FORNECE", "insert into FORNECE (CODFORNEC) values ('000001')",
                "Conversão de Fornecedores concluída com sucesso!"},
        TipoCli{"inventario", "INVENTA", "insert into INVENTA (CODPROD) values ('000001')",
                "Conversão de Inventário concluída com sucesso!"},
        TipoCli{"receber", "DOCUREC", "insert into DOCUREC (CODDOCTO) values ('1')",
                "Conversão de Documentos à Receber concluída com sucesso!"}),
    [](const ::testing::TestParamInfo<TipoCli>& info) { return std::string(info.param.nome); });

}  // namespace
