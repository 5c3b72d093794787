/*
 * Checks the line reader of `ArquivoTexto` against fixed bytes written to files. The cases cover
 * line endings, Ctrl-Z as an end marker, breaks that fall on block edges, rewinding by reopening
 * the file by name, and error messages that name the file. Each test works in its own temporary
 * folder, made in `SetUp` and removed in `TearDown`. After a failed `abre` or `reinicia` the cases
 * also check what the reader still allows.
 */
#include "importacao/ArquivoTexto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::PrintToString;
using Linhas = std::vector<std::string>;

// Case sizes are derived from the block size so that breaks and markers land exactly on block
// edges.
constexpr std::size_t bloco = ArquivoTexto::tamanhoBloco;

// Copies the path's UTF-8 bytes into a `std::string`, so an expected message can be built from a
// path with accented characters.
std::string emUtf8(const fs::path& caminho)
{
    const std::u8string nome = caminho.u8string();
    return std::string(nome.begin(), nome.end());
}

class ArquivoTextoTest : public testing::Test {
protected:
    // Two random draws make the folder name unlikely to clash. `create_directory` returns false if
    // the folder already exists, which stops the test.
    void SetUp() override
    {
        std::random_device aleatorio;
        pasta_ = fs::temp_directory_path()
                 / ("tavrin-arquivo-texto-" + std::to_string(aleatorio()) + std::to_string(aleatorio()));
        ASSERT_TRUE(fs::create_directory(pasta_));
    }

    // The `error_code` overload keeps a failed cleanup from throwing out of `TearDown`.
    void TearDown() override
    {
        std::error_code erro;
        fs::remove_all(pasta_, erro);
    }

    // Binary mode writes the bytes with no newline translation. Truncation lets a later call with
    // the same name replace the content.
    fs::path grava(const std::string& nome, const std::string& bytes)
    {
        const fs::path caminho = pasta_ / nome;
        std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
        saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(saida.good());
        return caminho;
    }

    // After the last line, the out-parameter must be left empty and a further call must still
    // report the end.
    static Linhas leTudo(ArquivoTexto& arquivo)
    {
        Linhas linhas;
        std::string linha;
        while (arquivo.leLinha(linha))
            linhas.push_back(linha);
        EXPECT_TRUE(linha.empty());
        EXPECT_FALSE(arquivo.leLinha(linha)); // the end stays the end
        return linhas;
    }

    fs::path pasta_;
};

struct CasoLeitura {
    std::string descricao;
    std::string bytes;
    Linhas esperado;
};

// CR LF and LF end a line, and a lone CR is dropped ("A\rB\n" gives "AB"). A last line without a
// break still counts. Ctrl-Z at the start of a line ends the file. Inside a line it drops the rest
// of that line only, and a CR before it makes it count as inside the line.
std::vector<CasoLeitura> casosDeLeitura()
{
    // `longa` spans three refills plus 17 bytes. `quaseBloco` is one byte short of a block, so the
    // next byte is the block's last: CR there puts LF at the start of the next block.
    const std::string longa(3 * bloco + 17, 'x');
    const std::string quaseBloco(bloco - 1, 'y');
    return {
        {"vazio", "", {}},
        {"CR LF", "A\r\nB\r\n", {"A", "B"}},
        {"LF", "A\nB\n", {"A", "B"}},
        {"sem quebra no fim", "A\nB", {"A", "B"}},
        {"CR LF e sem quebra no fim", "A\r\nB", {"A", "B"}},
        {"CR sozinho no meio", "A\rB\n", {"AB"}},
        {"CR sozinho no fim do arquivo", "A\r", {"A"}},
        {"só um CR", "\r", {""}},
        {"CR CR LF", "A\r\r\nB", {"A", "B"}},
        {"linhas vazias", "\n\nA\n\n", {"", "", "A", ""}},
        {"linhas vazias com CR LF", "A\r\n\r\n", {"A", ""}},
        {"Ctrl-Z depois da última quebra", "A\r\n\x1a", {"A"}},
        {"Ctrl-Z no começo de linha encerra", "A\n\x1a\nB\n", {"A"}},
        {"Ctrl-Z no começo do arquivo", "\x1a" "A\n", {}},
        {"Ctrl-Z dentro da linha", "AB\x1a" "CD\r\nE\n", {"AB", "E"}},
        {"Ctrl-Z dentro da última linha", "AB\x1a" "CD", {"AB"}},
        {"dois Ctrl-Z dentro da linha", "A\x1a\x1a\nB", {"A", "B"}},
        {"CR antes de Ctrl-Z", "\r\x1a" "A\nB", {"", "B"}},
        {"bytes acima de 127 e controles", "\xe7\xe3o\t\x01\xa0\n", {"\xe7\xe3o\t\x01\xa0"}},
        {"linha maior que um bloco", longa + "\r\n" + "fim", {longa, "fim"}},
        {"CR LF partido entre blocos", quaseBloco + "\r\nB", {quaseBloco, "B"}},
        {"Ctrl-Z no começo de um bloco", quaseBloco + "\n\x1a" "B\n", {quaseBloco}},
        {"quebra no último byte do bloco", quaseBloco + "\n", {quaseBloco}},
        {"Ctrl-Z no fim de um bloco dentro da linha", quaseBloco + "\x1a" "ZZZ\nB", {quaseBloco, "B"}},
    };
}

TEST_F(ArquivoTextoTest, LeAsLinhasPelasRegrasDoArquivoTexto)
{
    for (const CasoLeitura& caso : casosDeLeitura()) {
        SCOPED_TRACE(caso.descricao);
        ArquivoTexto arquivo;
        arquivo.abre(grava("caso.txt", caso.bytes));
        const Linhas lidas = leTudo(arquivo);
        // Stops before indexing past the expected lines when the counts differ.
        ASSERT_EQ(lidas.size(), caso.esperado.size());
        for (std::size_t i = 0; i < lidas.size(); ++i)
            EXPECT_TRUE(lidas[i] == caso.esperado[i])
                << "linha " << i << ": " << PrintToString(lidas[i].substr(0, 40));
    }
}

TEST_F(ArquivoTextoTest, ReiniciaVoltaAPrimeiraLinhaReabrindoOArquivo)
{
    const fs::path caminho = grava("dados.txt", "UM\r\nDOIS\r\nTRES\r\n");
    ArquivoTexto arquivo;
    arquivo.abre(caminho);
    EXPECT_TRUE(arquivo.aberto());
    EXPECT_EQ(arquivo.caminho(), caminho);

    std::string linha;
    ASSERT_TRUE(arquivo.leLinha(linha));
    ASSERT_TRUE(arquivo.leLinha(linha));
    arquivo.reinicia();
    EXPECT_EQ(leTudo(arquivo), (Linhas{"UM", "DOIS", "TRES"}));
    arquivo.reinicia(); // also after the end
    EXPECT_EQ(leTudo(arquivo), (Linhas{"UM", "DOIS", "TRES"}));

    // Rewinding reopens by name, so it reads the file as it is now.
    grava("dados.txt", "NOVO\n");
    arquivo.reinicia();
    EXPECT_EQ(leTudo(arquivo), Linhas{"NOVO"});
}

// A failed reopen closes the reader but keeps its path, so a later `reinicia` tries the same file
// again.
TEST_F(ArquivoTextoTest, ReiniciaFalhaQuandoOArquivoSumiuETentaDeNovoDepois)
{
    const fs::path caminho = grava("some.txt", "A\n");
    ArquivoTexto arquivo;
    arquivo.abre(caminho);
    fs::remove(caminho);
    try {
        arquivo.reinicia();
        FAIL() << "reinicia sem o arquivo não falhou";
    } catch (const ErroArquivoTexto& erro) {
        EXPECT_EQ(std::string(erro.what()),
                  "Não foi possível reabrir o arquivo \"" + emUtf8(caminho) + "\" para leitura.");
    }
    EXPECT_FALSE(arquivo.aberto());
    EXPECT_EQ(arquivo.caminho(), caminho);
    std::string linha;
    EXPECT_THROW(arquivo.leLinha(linha), ErroArquivoTexto);

    grava("some.txt", "B\n");
    arquivo.reinicia();
    EXPECT_EQ(leTudo(arquivo), Linhas{"B"});
}

// A failed `abre` clears the path as well as closing the reader, so `reinicia` has nothing to go
// back to and throws too.
TEST_F(ArquivoTextoTest, AbreFalhaComMensagemQueNomeiaOArquivo)
{
    struct Caso {
        std::string descricao;
        fs::path caminho;
    };
    const fs::path pastaDentro = pasta_ / "uma pasta";
    // A folder stands where a file is expected, so opening it for reading fails.
    fs::create_directory(pastaDentro);
    const Caso casos[] = {
        {"arquivo que não existe", pasta_ / u8"não existe ção.txt"},
        {"pasta no lugar do arquivo", pastaDentro},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // A file already open is replaced even when the new one fails.
        ArquivoTexto arquivo;
        arquivo.abre(grava("anterior.txt", "A\n"));
        try {
            arquivo.abre(caso.caminho);
            FAIL() << "abre não falhou";
        } catch (const ErroArquivoTexto& erro) {
            EXPECT_EQ(std::string(erro.what()),
                      "Não foi possível abrir o arquivo \"" + emUtf8(caso.caminho) + "\" para leitura.");
        }
        EXPECT_FALSE(arquivo.aberto());
        EXPECT_TRUE(arquivo.caminho().empty());
        std::string linha;
        EXPECT_THROW(arquivo.leLinha(linha), ErroArquivoTexto);
        EXPECT_THROW(arquivo.reinicia(), ErroArquivoTexto);
    }
}

TEST_F(ArquivoTextoTest, SemArquivoEscolhidoNaoLeNemReinicia)
{
    ArquivoTexto arquivo;
    EXPECT_FALSE(arquivo.aberto());
    std::string linha;
    EXPECT_THROW(arquivo.leLinha(linha), ErroArquivoTexto);
    EXPECT_THROW(arquivo.reinicia(), ErroArquivoTexto);
}

// A second `abre` needs no close first; reading continues from the new file's first line.
TEST_F(ArquivoTextoTest, OutroArquivoSubstituiOAnterior)
{
    ArquivoTexto arquivo;
    arquivo.abre(grava("primeiro.txt", "P1\nP2\n"));
    std::string linha;
    ASSERT_TRUE(arquivo.leLinha(linha));
    const fs::path segundo = grava("segundo.txt", "S1\n");
    arquivo.abre(segundo);
    EXPECT_EQ(arquivo.caminho(), segundo);
    EXPECT_EQ(leTudo(arquivo), Linhas{"S1"});
}

} // namespace
