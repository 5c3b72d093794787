// The rules that turn the fields of a receivable line into the writer's
// values, one table of cases each.

#include "importacao/RegrasDocuRec.h"

#include "conversao/FormatoRegional.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using testing::PrintToString;

TEST(RegrasDocuRec, EmpresaZeroUmViraZeroZeroEZeroDoisViraZeroUm)
{
    const struct {
        std::string empresa;
        std::optional<std::string> esperado;
    } casos[] = {
        {"01", "00"}, {"02", "01"}, {"03", std::nullopt}, {"", std::nullopt},
        // Compared as written: no filling, no trimming.
        {"1", std::nullopt}, {"2", std::nullopt}, {"00", std::nullopt}, {"AB", std::nullopt},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EmpresaDoDocumento(caso.empresa), caso.esperado) << PrintToString(caso.empresa);
}

TEST(RegrasDocuRec, ValorEmCentesimosDividePorCemEmQualquerFormatoRegional)
{
    const struct {
        std::string campo;
        double esperado;
    } casos[] = {
        {"", 0},
        {"00012345", 123.45},
        {"00000000", 0},
        {"00000001", 0.01},
        {"99999999", 999999.99},
        {"1250", 12.5},
        {"-0000150", -1.5},
        {"+0000150", 1.5},
        // Beyond digits only, the regional number reader takes over.
        {"1e3", 10},
        {"1234567890123456", 12345678901234.56},
    };
    for (const char separador : {',', '.'}) {
        FixaFormatoRegional regional{"dd/mm/yyyy", separador};
        for (const auto& caso : casos)
            EXPECT_EQ(ValorEmCentesimos(caso.campo), caso.esperado)
                << PrintToString(caso.campo) << " com separador " << separador;
    }
}

TEST(RegrasDocuRec, ValorQueNaoENumeroInterrompe)
{
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
    // The regional separator is read; the other one is not a number here.
    EXPECT_EQ(ValorEmCentesimos("1,5"), 0.015);
    for (const char* campo : {"12A", "1.5", "R$ 10", "1 000", "-", "+", "--1"}) {
        try {
            ValorEmCentesimos(campo);
            ADD_FAILURE() << campo << " foi lido como número";
        } catch (const std::runtime_error& erro) {
            EXPECT_EQ(erro.what(), "'" + std::string(campo) + "' is not a valid floating point value");
        }
    }
}

TEST(RegrasDocuRec, DataNaMascaraPoeBarrasEBrancosNoQueFalta)
{
    const struct {
        std::string campo;
        std::string esperado;
    } casos[] = {
        {"25122005", "25/12/2005"},
        {"01022006", "01/02/2006"},
        {"00000000", "00/00/0000"},
        {"2512200", "25/12/200 "},
        {"251205", "25/12/05  "},
        {"2512", "25/12/    "},
        {"251", "25/1 /    "},
        {"2", "2 /  /    "},
        // Nothing is checked: any character takes a place.
        {"AB CDEFG", "AB/ C/DEFG"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(DataNaMascara(caso.campo), caso.esperado) << PrintToString(caso.campo);
}

TEST(RegrasDocuRec, SituacaoUmDoisOuTresComparandoSemDividir)
{
    const struct {
        std::string situacao;
        std::string documento;
        std::string esperado;
    } casos[] = {
        {"0", "00012345", "2"},
        {"00000000", "00012345", "2"},
        {"-0", "00012345", "2"},
        // A situation amount of 0 does not look at the document amount.
        {"00000000", "", "2"},
        {"00000000", "ABC", "2"},
        {"00012345", "00012345", "1"},
        {"12345", "00012345", "1"},
        {"00012345", "00012346", "3"},
        {"00000001", "00000000", "3"},
        // Compared as read: 100 in hundredths is not the same as 1.
        {"00000100", "00000001", "3"},
    };
    for (const char separador : {',', '.'}) {
        FixaFormatoRegional regional{"dd/mm/yyyy", separador};
        for (const auto& caso : casos)
            EXPECT_EQ(SituacaoDoDocumento(caso.situacao, caso.documento), caso.esperado)
                << PrintToString(caso.situacao) << " / " << PrintToString(caso.documento);
    }
}

TEST(RegrasDocuRec, SituacaoSemNumeroInterrompeComOErroDaConversao)
{
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
    const struct {
        std::string situacao;
        std::string documento;
        std::string erro;
    } casos[] = {
        {"", "00012345", "'' is not a valid floating point value"},
        {"ABC", "00012345", "'ABC' is not a valid floating point value"},
        {"0001.50", "00012345", "'0001.50' is not a valid floating point value"},
        // Only when the situation amount is not 0 is the document amount read.
        {"00012345", "", "'' is not a valid floating point value"},
        {"00012345", "12X", "'12X' is not a valid floating point value"},
        // The field is shown to the operator as UTF-8.
        {"\xC7", "0", "'\xC3\x87' is not a valid floating point value"},
    };
    for (const auto& caso : casos) {
        try {
            SituacaoDoDocumento(caso.situacao, caso.documento);
            ADD_FAILURE() << PrintToString(caso.situacao) << " / " << PrintToString(caso.documento);
        } catch (const std::runtime_error& erro) {
            EXPECT_EQ(erro.what(), caso.erro);
        }
    }
}

} // namespace
