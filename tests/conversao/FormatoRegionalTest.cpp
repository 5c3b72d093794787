/*
 * Exercises the regional-format helpers through fixed case tables: writing a date by a pattern,
 * recognising a pattern from an example date, and reading a number with the current decimal
 * separator. `FixaFormatoRegional` sets the short date format and the decimal separator for as
 * long as it lives. Calls that depend on those settings, such as `LeNumeroRegional`, must run
 * while it is in scope. On destruction it puts back whatever was in force before.
 */
#include "conversao/FormatoRegional.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing::PrintToString;

// Pattern letters match in either case. Doubled letters pad with zeros; a single letter does not.
// "yy" keeps the last two digits (2000 gives "00"), and "yyyy" pads year 100 to "0100". Every
// other character is copied as it stands, so an empty pattern gives an empty text.
TEST(FormatoRegional, FormataDataNoPadraoEntendeDiaMesAnoESeparadores)
{
    struct Caso {
        std::string padrao;
        int ano;
        unsigned mes;
        unsigned dia;
        std::string esperado;
    };
    const Caso casos[] = {
        {"dd/mm/yyyy", 2024, 3, 5, "05/03/2024"},
        {"d/m/yy", 2024, 3, 5, "5/3/24"},
        {"d/m/yyyy", 2024, 12, 25, "25/12/2024"},
        {"yyyy-mm-dd", 2024, 3, 5, "2024-03-05"},
        {"DD.MM.YYYY", 2024, 3, 5, "05.03.2024"},
        {"dd/MM/yyyy", 2024, 3, 5, "05/03/2024"},
        {"dd/mm/yyyy", 100, 1, 1, "01/01/0100"},
        {"dd/mm/yy", 2000, 1, 1, "01/01/00"},
        {"mm/dd/yy", 1999, 12, 31, "12/31/99"},
        {"dd. mm. yyyy.", 2024, 3, 5, "05. 03. 2024."},
        {"", 2024, 3, 5, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.padrao);
        EXPECT_EQ(FormataDataNoPadrao(caso.padrao, caso.ano, caso.mes, caso.dia), caso.esperado);
    }
}

// Recognition works only on an all-digit date. The day 22 cannot be a month, which tells day and
// month apart, and the separators are kept as found, including multi-byte ones. A month name, a
// missing year or an extra field gives an empty pattern.
TEST(FormatoRegional, PadraoDaDataExemploReconheceAsFormasDosLocales)
{
    struct Caso {
        std::string exemplo;
        std::string esperado;
    };
    const Caso casos[] = {
        {"22/11/2033", "dd/mm/yyyy"},
        {"22.11.2033", "dd.mm.yyyy"},
        {"11/22/33", "mm/dd/yy"},
        {"2033-11-22", "yyyy-mm-dd"},
        {"2033年11月22日", "yyyy年mm月dd日"},
        {"22 nov 2033", ""},
        {"22/11", ""},
        {"22/11/2033 3", ""},
        {"", ""},
    };
    for (const Caso& caso : casos) {
        // `PrintToString` quotes the example, so the empty case still shows up in a failure trace.
        SCOPED_TRACE(PrintToString(caso.exemplo));
        EXPECT_EQ(PadraoDaDataExemplo(caso.exemplo), caso.esperado);
    }
}

// Only the separator in force counts as the decimal mark, and grouping marks are refused. Blanks
// around the number are allowed but a tab is not. An exponent needs digits. Hex, "inf", "nan" and
// an overflowing 1e999 all give `nullopt`.
TEST(FormatoRegional, LeNumeroRegionalSoAceitaOSeparadorDecimalRegional)
{
    struct Caso {
        char separador;
        std::string texto;
        std::optional<double> esperado;
    };
    const Caso casos[] = {
        {'.', "1.5", 1.5},
        {',', "1,5", 1.5},
        {',', "1.5", std::nullopt},
        {'.', "1,5", std::nullopt},
        {',', "1.000,5", std::nullopt},
        {',', "  -2,5e2  ", -250.0},
        {',', "+3", 3.0},
        {',', "007", 7.0},
        {',', "5,", 5.0},
        {',', ",5", 0.5},
        {',', "1E-2", 0.01},
        {',', "1e+2", 100.0},
        {',', "", std::nullopt},
        {',', "   ", std::nullopt},
        {',', "-", std::nullopt},
        {',', ",", std::nullopt},
        {',', "1e", std::nullopt},
        {',', "1e+", std::nullopt},
        {',', "e5", std::nullopt},
        {',', "1 2", std::nullopt},
        {',', "--1", std::nullopt},
        {',', "+-1", std::nullopt},
        {',', "1,2,3", std::nullopt},
        {',', "\t1", std::nullopt},
        {',', "1x", std::nullopt},
        {',', "0x10", std::nullopt},
        {',', "inf", std::nullopt},
        {',', "nan", std::nullopt},
        {',', "1e999", std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.texto) + " separador " + caso.separador);
        // A new override for each row, so its separator is in force during the read and is undone
        // at the end of the iteration.
        const FixaFormatoRegional regional("dd/mm/yyyy", caso.separador);
        EXPECT_EQ(LeNumeroRegional(caso.texto), caso.esperado);
    }
}

// Overrides nest. Ending the inner one restores the outer values. Ending the outer one also undoes
// a direct `DefineFormatoDataCurta` made inside it.
TEST(FormatoRegional, FixaFormatoRegionalDevolveOQueHaviaAntes)
{
    // Saved before any override, so the final checks compare against what the program had to begin
    // with.
    const std::string formatoOriginal = FormatoDataCurta();
    const char separadorOriginal = SeparadorDecimal();
    {
        const FixaFormatoRegional externo("yyyy/mm/dd", ',');
        EXPECT_EQ(FormatoDataCurta(), "yyyy/mm/dd");
        EXPECT_EQ(SeparadorDecimal(), ',');
        EXPECT_EQ(FormataDataCurta(2024, 3, 5), "2024/03/05");
        {
            const FixaFormatoRegional interno("d.m.yy", ';');
            EXPECT_EQ(FormataDataCurta(2024, 3, 5), "5.3.24");
            EXPECT_EQ(LeNumeroRegional("2;5"), 2.5);
        }
        EXPECT_EQ(FormatoDataCurta(), "yyyy/mm/dd");
        EXPECT_EQ(SeparadorDecimal(), ',');
        DefineFormatoDataCurta("dd/mm/yyyy"); // as the product writer does
        EXPECT_EQ(FormataDataCurta(2024, 3, 5), "05/03/2024");
    }
    EXPECT_EQ(FormatoDataCurta(), formatoOriginal);
    EXPECT_EQ(SeparadorDecimal(), separadorOriginal);
}

TEST(FormatoRegional, NoLocaleCValemDiaMesAnoEPontoDecimal)
{
    // Test programs never leave the C locale, which is no regional setting:
    // the day-first date and the C library's own decimal point.
    EXPECT_EQ(FormatoDataCurta(), "dd/mm/yyyy");
    EXPECT_EQ(SeparadorDecimal(), '.');
}

} // namespace
