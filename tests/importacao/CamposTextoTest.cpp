/*
 * TiraEspacos is checked two ways: against a table of fixed cases, and on 20000 random strings
 * against a recursive restatement of its rule. Campo is checked on cuts by 1-based column and
 * width. The fixed cases pin down the rule for blanks. Any byte up to 32 is trimmed at the ends.
 * Only a run of two spaces starts a collapse, and that collapse then also swallows the tabs and
 * control bytes that follow.
 */
#include "importacao/CamposTexto.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using testing::PrintToString;

TEST(CamposTexto, TiraEspacosAparaEEncolheEspacosDuplos)
{
    struct Caso {
        std::string entrada;
        std::string esperado;
    };
    const Caso casos[] = {
        {"  CASA   DE  CAMPO  ", "CASA DE CAMPO"},
        {"A B", "A B"},
        {"A\t  B", "A\t B"},
        {"A  \t\tB", "A B"},
        {"A \t B", "A \t B"},                    // a tab between single blanks stays
        {"A\t\tB", "A\t\tB"},
        {"A  \x01 \x1f B  C", "A B C"},          // control bytes after a double blank go too
        {"\x01\x02" "A B\x1f\x7f", "A B\x1f\x7f"},  // 0x7F is above 32: not trimmed
        {"\xA0 A  \xA0", "\xA0 A \xA0"},          // 0xA0 is not a blank
        {"  \xE7\xE3o  ", "\xE7\xE3o"},
        {"ABC", "ABC"},
        {"   ", ""},
        {"\t\r\n", ""},
        {"", ""},
    };
    for (const Caso& caso : casos) {
        // PrintToString shows control and high bytes escaped, so a failing case can be read in the
        // output.
        SCOPED_TRACE(PrintToString(caso.entrada));
        EXPECT_EQ(TiraEspacos(caso.entrada), caso.esperado);
    }
}

// The rule as first written: trim; cut at the first double blank keeping one
// blank; go on with the rest, trimmed.
std::string aparaComoDefinido(const std::string& texto)
{
    std::size_t inicio = 0;
    std::size_t fim = texto.size();
    // Bytes are read as unsigned, so 0xA0 and other high bytes count as above 32 and are kept.
    // Read as signed, they would be negative and trimmed.
    while (inicio < fim && static_cast<unsigned char>(texto[inicio]) <= 32)
        ++inicio;
    while (fim > inicio && static_cast<unsigned char>(texto[fim - 1]) <= 32)
        --fim;
    return texto.substr(inicio, fim - inicio);
}

// This recursion trims the text, keeps everything up to and including the first blank of the first
// double space, and repeats on the trimmed rest. For "A  \x01 \x1f B  C" it keeps "A ". The rest,
// "B  C", keeps "B ", and the last rest is "C", giving "A B C".
std::string tiraEspacosRecursivo(const std::string& texto)
{
    const std::string aparado = aparaComoDefinido(texto);
    const std::size_t duplo = aparado.find("  ");
    if (duplo == std::string::npos)
        return aparado;
    // Trimming the rest is what drops the tabs and control bytes that follow a double blank, while
    // a lone tab between letters survives.
    return aparado.substr(0, duplo + 1) + tiraEspacosRecursivo(aparaComoDefinido(aparado.substr(duplo)));
}

TEST(CamposTexto, TiraEspacosDaOMesmoQueADefinicaoRecursiva)
{
    // The NUL is appended on its own because a string literal would end at it. The repeated spaces
    // and tabs make double blanks common in the drawn strings.
    const std::string alfabeto = std::string("   \t\tAb\x01\x1f\r\n\xA0\x7f") + '\0';
    // A fixed seed makes the same 20000 strings come up on every run, so a failure repeats.
    std::mt19937 gerador(20240611);
    std::uniform_int_distribution<std::size_t> tamanho(0, 24);
    std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
    for (int vez = 0; vez < 20000; ++vez) {
        std::string texto(tamanho(gerador), ' ');
        for (char& c : texto)
            c = alfabeto[letra(gerador)];
        // ASSERT stops at the first mismatch and prints the offending input.
        ASSERT_EQ(TiraEspacos(texto), tiraEspacosRecursivo(texto)) << PrintToString(texto);
    }
}

// The cases show how Campo treats its arguments. Start 0 behaves like 1. A start past the end
// gives an empty field. A width that overruns is cut to what is left, so 6,10 on eight letters
// gives "FGH". Widths of 0 or below give an empty field.
TEST(CamposTexto, CampoCortaPorColunaELargura)
{
    struct Caso {
        std::string linha;
        int inicio;
        int largura;
        std::string esperado;
    };
    const Caso casos[] = {
        {"ABCDEFGH", 1, 3, "ABC"},
        {"ABCDEFGH", 4, 2, "DE"},
        {"ABCDEFGH", 8, 1, "H"},
        {"ABCDEFGH", 6, 10, "FGH"},
        {"ABCDEFGH", 9, 2, ""},
        {"ABCDEFGH", 50, 5, ""},
        {"ABCDEFGH", 1, 8, "ABCDEFGH"},
        {"ABCDEFGH", 3, 0, ""},
        {"ABCDEFGH", 3, -1, ""},
        {"ABCDEFGH", 0, 2, "AB"},
        {"", 1, 5, ""},
        {"A \t\xE7 ", 2, 4, " \t\xE7 "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.linha) + " " + std::to_string(caso.inicio) + ","
                     + std::to_string(caso.largura));
        EXPECT_EQ(Campo(caso.linha, caso.inicio, caso.largura), caso.esperado);
    }
}

} // namespace
