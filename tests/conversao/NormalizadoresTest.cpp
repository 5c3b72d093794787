/*
 * Checks the text normalisers case by case: zero padding, cleaning a state inscription, stripping
 * punctuation from numbers, and turning dates or day counts into text. `FormataData` depends on
 * the regional decimal separator and short date format, so each of its cases first sets them with
 * `FixaFormatoRegional`. Cases that depend on today's date build the expected text from the local
 * clock, read before and after the call.
 */
#include "conversao/FormatoRegional.h"
#include "conversao/Normalizadores.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

using testing::PrintToString;

// Row type shared by the tables whose function maps one string to another.
struct CasoTexto {
    std::string entrada;
    std::string esperado;
};

// Blanks and control characters count toward the width (for "12 " at width 5, two zeros are
// added). Text at or above the width, and any width of zero or below, comes back unchanged.
TEST(Normalizadores, ZerosEsquerdaPreencheAteALarguraSemCortarNemAparar)
{
    struct Caso {
        std::string texto;
        int largura;
        std::string esperado;
    };
    const Caso casos[] = {
        {"123", 6, "000123"},
        {"1234567", 6, "1234567"},
        {"123456", 6, "123456"},
        {"", 2, "00"},
        {"7", 2, "07"},
        {"12 ", 5, "0012 "},
        {" 1", 3, "0 1"},
        {"\x01" "5", 3, "0\x01" "5"},
        {"5", 0, "5"},
        {"5", -3, "5"},
        {"", 0, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.texto) + " largura " + std::to_string(caso.largura));
        EXPECT_EQ(ZerosEsquerda(caso.texto, caso.largura), caso.esperado);
    }
}

// The word "isento" in any case, with only blanks or control characters around it, comes back in
// upper case with those surroundings kept. Anything else keeps only the ASCII digits, so text
// without digits gives an empty result.
TEST(Normalizadores, LimpaInscricaoDeixaSoDigitosOuIsento)
{
    const CasoTexto casos[] = {
        {"isento", "ISENTO"},
        {"ISENTO", "ISENTO"},
        {"  Isento\t", "  ISENTO\t"},
        {"\x01isento\x1f", "\x01ISENTO\x1f"},
        {"Isenta", ""},
        {"ISENTO DE IE", ""},
        {"IE ISENTO", ""},
        {"is ento", ""},
        {"\xA0isento", ""},                  // 0xA0 is no blank: not the whole value
        {"isen\xe7\xe3o", ""},               // "isenção": accented letters stay, "ISEN" is found
        {"12.34-5", "12345"},
        {"PR-12/34", "1234"},
        {" 1 2\t3 ", "123"},
        {"\xb9\xb2" "4", "4"},               // superscript digits are not digits
        {"ABC", ""},
        {"", ""},
    };
    for (const CasoTexto& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.entrada));
        EXPECT_EQ(LimpaInscricao(caso.entrada), caso.esperado);
    }
}

// Brackets, points, hyphens, slashes and apostrophes are removed. Trimming happens only when
// something was removed, so "  12  " stays as it is. Inner blanks remain, and 0xA0 is never
// trimmed.
TEST(Normalizadores, LimpaNumeroTiraPontuacaoEAparaSoQuandoTirouAlgo)
{
    const CasoTexto casos[] = {
        {"(12) 34-56", "12 3456"},
        {"1.234-5", "12345"},
        {"O'BRIEN", "OBRIEN"},
        {" (12) ", "12"},
        {"  12  ", "  12  "},
        {"\t12\x01", "\t12\x01"},
        {"\x01(12)\x02", "12"},
        {"12 - 34", "12  34"},
        {"-- 12 //", "12"},
        {"(.)", ""},
        {"\xA0(1)\xA0", "\xA0" "1\xA0"},
        {"", ""},
    };
    for (const CasoTexto& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.entrada));
        EXPECT_EQ(LimpaNumero(caso.entrada), caso.esperado);
    }
}

// Text that is not a plain number has '/' and '-' turned into '.'. A number counts days from
// 30/12/1899 with the fraction dropped: 1E3 is 1000 days, giving 26/09/1902. The results for 60
// and 61 show there is no 29/02/1900. Counts above 2958465 (31/12/9999) give an empty text.
TEST(Normalizadores, FormataDataTrocaSeparadoresOuLeNumeroDeDias)
{
    struct Caso {
        char separadorDecimal;
        std::string entrada;
        std::string esperado;
    };
    const Caso casos[] = {
        // Separators only change, parts are never checked or reordered.
        {',', "14/12/2024", "14.12.2024"},
        {',', "14-12-2024", "14.12.2024"},
        {',', "2024-12-14", "2024.12.14"},
        {',', "14.12.2024", "14.12.2024"},
        {',', "14/12-2024", "14.12-2024"},
        {',', "99/99", "99.99"},
        {',', " - ", " . "},
        {',', "-657434", ".657434"}, // a minus sign is a separator here, never a number
        {'.', "36526.5", "36526.5"}, // so is a point
        // Day counts.
        {',', "36526", "01/01/2000"},
        {',', "0", "30/12/1899"},
        {',', "1", "31/12/1899"},
        {',', "60", "28/02/1900"},
        {',', "61", "01/03/1900"},
        {',', "+36526", "01/01/2000"},
        {',', "  36526  ", "01/01/2000"},
        {',', "\t36526", ""}, // only blanks may stand around the number
        {',', "36526\x01", ""},
        {',', "36526,75", "01/01/2000"},
        {',', "2958465", "31/12/9999"},
        {',', "2958465,99", "31/12/9999"},
        {',', "2958466", ""},
        {',', "20241214", ""},
        {',', "1E3", "26/09/1902"},
        {',', "1e7", ""},
        {'.', "36526,5", ""}, // not a number with a point as the decimal separator
        {',', "ABC", ""},
        {',', " ", ""},
        {',', "  -  -", "  .  ."}, // only the exact empty mask means today
        {',', "12 34", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.entrada) + " separador " + caso.separadorDecimal);
        const FixaFormatoRegional regional("dd/mm/yyyy", caso.separadorDecimal);
        EXPECT_EQ(FormataData(caso.entrada), caso.esperado);
    }
}

// Today as the local clock says, written by `monta` from day, month, year.
template <typename Monta>
std::string hojeComo(Monta monta)
{
    // `localtime` fills shared static storage, so its fields are read straight away. The month is
    // zero-based and the year counts from 1900.
    const std::time_t agora = std::time(nullptr);
    const std::tm* local = std::localtime(&agora);
    return monta(local->tm_mday, local->tm_mon + 1, local->tm_year + 1900);
}

// Matches "dd/mm/yyyy" with every part zero-padded.
std::string diaMesAno(int dia, int mes, int ano)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, mes, ano);
    return texto;
}

// Matches "yyyy-m-d" without padding, e.g. 2024-3-5.
std::string anoMesDiaSemZeros(int dia, int mes, int ano)
{
    return std::to_string(ano) + "-" + std::to_string(mes) + "-" + std::to_string(dia);
}

// Both the empty text and the exact empty mask mean today, written in whichever short format is in
// force. Two formats show that the format is followed rather than fixed.
TEST(Normalizadores, FormataDataDeVazioEHojeNoFormatoCurtoDoPrograma)
{
    struct Caso {
        std::string formatoCurto;
        std::string (*monta)(int dia, int mes, int ano);
    };
    const Caso formatos[] = {
        {"dd/mm/yyyy", diaMesAno},
        {"yyyy-m-d", anoMesDiaSemZeros},
    };
    for (const Caso& formato : formatos) {
        const FixaFormatoRegional regional(formato.formatoCurto, ',');
        for (const char* entrada : {"", "  -   -"}) {
            SCOPED_TRACE(formato.formatoCurto + " " + PrintToString(entrada));
            // Read the clock on both sides, in case the call crosses midnight.
            const std::string antes = hojeComo(formato.monta);
            const std::string resultado = FormataData(entrada);
            const std::string depois = hojeComo(formato.monta);
            // Either clock reading is accepted, since the date may change between them.
            EXPECT_TRUE(resultado == antes || resultado == depois)
                << resultado << " não é " << antes;
        }
    }
}

} // namespace
