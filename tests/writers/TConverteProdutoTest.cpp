/*
 * Tests the product writer TConverteProduto against the PRODUTO table inside a TesteEmTransacao
 * fixture, under a regional format with a comma decimal separator. A table of cases, handed to
 * verificaSetters, fixes how each text setter trims, cuts and pads. todasAsColunas builds one
 * filler per column, 98 in all. That list serves several tests: every field must reach its column,
 * numbers must travel as exact doubles, and Grava must reset the fields except Pr_Ult_Ent1 and
 * MultDivide. The start-value row must hold no NULL outside the three date columns, which go into
 * the insert only when they hold a date. Database refusals throw ErroBanco, keep the fields and
 * leave the writer usable.
 */
#include "TesteDeEscritor.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "conversao/FormatoRegional.h"
#include "writers/classConverteProduto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Registro = TConverteProduto::Registro;
using SetterTexto = void (TConverteProduto::*)(std::string_view);
using SetterNumero = void (TConverteProduto::*)(double);
using namespace std::chrono;

// Fixture with one product writer on the test connection, built while a day-first date format and
// a comma decimal separator are in force.
class TConverteProdutoTest : public TesteEmTransacao {
protected:
    /// A column of the product `codigo`, with NULL shown as "<nulo>".
    std::string coluna(const std::string& coluna, const std::string& codigo = "000001")
    {
        // coalesce shows NULL as "<nulo>"; the default codigo 000001 is the stored form of
        // SetCODPROD("1").
        return valorSql("select coalesce(" + coluna + ", '<nulo>') from PRODUTO where CODPROD = '" + codigo + "'");
    }

    /// A number column of the product `codigo`, with four decimals.
    std::string numero(const std::string& coluna, const std::string& codigo = "000001")
    {
        // The cast gives a fixed text form, so 12.5 reads "12.5000" and 0.1 reads "0.1000"; this->
        // is needed because the parameter named coluna hides the member function.
        return this->coluna("cast(" + coluna + " as numeric(18, 4))", codigo);
    }

    // A comma as decimal separator: numbers must not go through it.
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
    OperadorGravador operador;
    // Declared after regional and operador, so it is built with the format already fixed and with
    // an existing operador.
    TConverteProduto produto{conexao, operador};
};

using CasoTexto = CasoSetterDe<TConverteProduto>;

// Each case gives a setter, its field, an input and the cleaned value; verificaSetters checks them
// all against the fixture's writer.
TEST_F(TConverteProdutoTest, SettersDeTextoCortamAparamEPreenchem)
{
    std::string sessenta;
    // Sixty letters, A to Z twice then A to H, so a cut shows where it fell.
    for (int i = 0; i < 60; ++i)
        sessenta += static_cast<char>('A' + i % 26);
    // Characters 49 and 50 are blanks: cut at 50, then trimmed, 48 remain.
    std::string brancosNoCorte = sessenta;
    brancosNoCorte[48] = brancosNoCorte[49] = ' ';
    // Sixty-four characters with two blanks at each end, so one value shows whether a setter
    // trims, and whether it cuts before or after.
    const std::string comBrancos = "  " + sessenta + "  ";

    // Read together: codes are trimmed and zero-padded, CODPROD and PRINCIPALFORNEC to 6 (only
    // CODPROD is cut), CODGRUPO, CODFABRIC, CODTRIBUT00 to 02 and CodTributDiversos to 3,
    // CODCLASFIS to 4. All-blank input gives empty text, but an empty CODPROD gives 000000.
    // DESCRICAO2, DESCRICAO3, DESCRICAOPRECO (10) and CODLOCAL (8) are cut but not trimmed.
    // REFERENCIA, OBSERVACAO and the mensagem fields pass untouched. ATIVO and TipoEntrega keep
    // one character, with Sim read as S.
    const CasoTexto casos[] = {
        {"CODPROD", &TConverteProduto::SetCODPROD, &Registro::CODPROD, "1234567", "123456"},
        {"CODPROD", &TConverteProduto::SetCODPROD, &Registro::CODPROD, " 42 ", "000042"},
        {"CODPROD", &TConverteProduto::SetCODPROD, &Registro::CODPROD, "", "000000"},
        // Trimmed before the cut: the leading blank takes no place.
        {"CODPROD", &TConverteProduto::SetCODPROD, &Registro::CODPROD, " 1234567", "123456"},
        {"DESCRICAO", &TConverteProduto::SetDESCRICAO, &Registro::DESCRICAO, brancosNoCorte, sessenta.substr(0, 48)},
        {"DESCRICAO", &TConverteProduto::SetDESCRICAO, &Registro::DESCRICAO, "  CAF\xC9  MO\xCD" "DO ",
         "CAF\xC9  MO\xCD" "DO"},
        {"DESCRICAO2", &TConverteProduto::SetDESCRICAO2, &Registro::DESCRICAO2, comBrancos,
         comBrancos.substr(0, 50)},
        {"DESCRICAO2", &TConverteProduto::SetDESCRICAO2, &Registro::DESCRICAO2, " X ", " X "},
        {"DESCRICAO3", &TConverteProduto::SetDESCRICAO3, &Registro::DESCRICAO3, comBrancos, comBrancos.substr(0, 50)},
        {"REFERENCIA", &TConverteProduto::SetREFERENCIA, &Registro::REFERENCIA, comBrancos, comBrancos},
        {"REFFABRICANTE", &TConverteProduto::SetREFFABRICANTE, &Registro::REFFABRICANTE, comBrancos,
         sessenta.substr(0, 20)},
        {"PRINCIPALFORNEC", &TConverteProduto::SetPRINCIPALFORNEC, &Registro::PRINCIPALFORNEC, "15", "000015"},
        {"PRINCIPALFORNEC", &TConverteProduto::SetPRINCIPALFORNEC, &Registro::PRINCIPALFORNEC, " 1234567 ",
         "1234567"},
        {"PRINCIPALFORNEC", &TConverteProduto::SetPRINCIPALFORNEC, &Registro::PRINCIPALFORNEC, "   ", ""},
        {"CODGRUPO", &TConverteProduto::SetCODGRUPO, &Registro::CODGRUPO, "", ""},
        {"CODGRUPO", &TConverteProduto::SetCODGRUPO, &Registro::CODGRUPO, "   ", ""},
        {"CODGRUPO", &TConverteProduto::SetCODGRUPO, &Registro::CODGRUPO, " 7 ", "007"},
        {"CODGRUPO", &TConverteProduto::SetCODGRUPO, &Registro::CODGRUPO, "12345", "123"},
        // Not trimmed: the blank counts toward the width and stays.
        {"CODSUBGRUPO", &TConverteProduto::SetCODSUBGRUPO, &Registro::CODSUBGRUPO, "7 ", "07 "},
        {"CODSUBGRUPO", &TConverteProduto::SetCODSUBGRUPO, &Registro::CODSUBGRUPO, "1234", "1234"},
        {"CODSUBGRUPO", &TConverteProduto::SetCODSUBGRUPO, &Registro::CODSUBGRUPO, "", ""},
        // No setter changes the case.
        {"UNIDADEENT", &TConverteProduto::SetUNIDADEENT, &Registro::UNIDADEENT, "unidade", "unidad"},
        {"UNIDADESAIDA", &TConverteProduto::SetUNIDADESAIDA, &Registro::UNIDADESAIDA, " CAIXA ", " CAIXA"},
        {"UNIDADESAIDA", &TConverteProduto::SetUNIDADESAIDA, &Registro::UNIDADESAIDA, "", ""},
        {"CodFamilia", &TConverteProduto::SetCodFamilia, &Registro::CodFamilia, " 123", " 1"},
        {"CodTipoProduto", &TConverteProduto::SetCodTipoProduto, &Registro::CodTipoProduto, "001", "00"},
        {"DESCRICAOPRECO", &TConverteProduto::SetDESCRICAOPRECO, &Registro::DESCRICAOPRECO, comBrancos,
         comBrancos.substr(0, 10)},
        {"DESCRICAOPRECO2", &TConverteProduto::SetDESCRICAOPRECO2, &Registro::DESCRICAOPRECO2, sessenta,
         sessenta.substr(0, 10)},
        {"DESCRICAOPRECO3", &TConverteProduto::SetDESCRICAOPRECO3, &Registro::DESCRICAOPRECO3, sessenta,
         sessenta.substr(0, 10)},
        {"DESCRICAOPRECO4", &TConverteProduto::SetDESCRICAOPRECO4, &Registro::DESCRICAOPRECO4, sessenta,
         sessenta.substr(0, 10)},
        {"CODLOCAL", &TConverteProduto::SetCODLOCAL, &Registro::CODLOCAL, comBrancos, comBrancos.substr(0, 8)},
        {"CAMPOLIVRE1", &TConverteProduto::SetCAMPOLIVRE1, &Registro::CAMPOLIVRE1, comBrancos, sessenta.substr(0, 20)},
        {"CAMPOLIVRE2", &TConverteProduto::SetCAMPOLIVRE2, &Registro::CAMPOLIVRE2, comBrancos, sessenta.substr(0, 20)},
        {"CAMPOLIVRE3", &TConverteProduto::SetCAMPOLIVRE3, &Registro::CAMPOLIVRE3, comBrancos, sessenta.substr(0, 50)},
        {"CAMPOLIVRE4", &TConverteProduto::SetCAMPOLIVRE4, &Registro::CAMPOLIVRE4, comBrancos, sessenta.substr(0, 50)},
        {"OBSERVACAO", &TConverteProduto::SetOBSERVACAO, &Registro::OBSERVACAO, comBrancos, comBrancos},
        {"CONTROLESERIE", &TConverteProduto::SetCONTROLESERIE, &Registro::CONTROLESERIE, " SIM ", " SIM "},
        {"ATIVO", &TConverteProduto::SetATIVO, &Registro::ATIVO, "Sim", "S"},
        {"ATIVO", &TConverteProduto::SetATIVO, &Registro::ATIVO, " N", " "},
        {"TIPOPROD", &TConverteProduto::SetTIPOPROD, &Registro::TIPOPROD, " Revenda ", " Revenda "},
        {"PRODBLOQUEADO", &TConverteProduto::SetPRODBLOQUEADO, &Registro::PRODBLOQUEADO, "Nao ", "Nao "},
        {"CODCLASFIS", &TConverteProduto::SetCODCLASFIS, &Registro::CODCLASFIS, " 12 ", "0012"},
        {"CODCLASFIS", &TConverteProduto::SetCODCLASFIS, &Registro::CODCLASFIS, "61091000", "61091000"},
        {"CODCLASFIS", &TConverteProduto::SetCODCLASFIS, &Registro::CODCLASFIS, " ", ""},
        {"CODTRIBUT00", &TConverteProduto::SetCODTRIBUT00, &Registro::CODTRIBUT00, "60", "060"},
        {"CODTRIBUT00", &TConverteProduto::SetCODTRIBUT00, &Registro::CODTRIBUT00, "", ""},
        {"CODTRIBUT01", &TConverteProduto::SetCODTRIBUT01, &Registro::CODTRIBUT01, " 1 ", "001"},
        {"CODTRIBUT02", &TConverteProduto::SetCODTRIBUT02, &Registro::CODTRIBUT02, "2\t", "002"},
        {"CODTRIBUT03", &TConverteProduto::SetCODTRIBUT03, &Registro::CODTRIBUT03, "1234", "1234"},
        {"CodTributDiversos", &TConverteProduto::SetCodTributDiversos, &Registro::CodTributDiversos, "  ", ""},
        {"CodTributDiversos", &TConverteProduto::SetCodTributDiversos, &Registro::CodTributDiversos, "41", "041"},
        {"DT_CADASTRO", &TConverteProduto::SetDT_CADASTRO, &Registro::DT_CADASTRO, " 14/12/2024", " 14/12/2024"},
        {"EMBALAGEM", &TConverteProduto::SetEMBALAGEM, &Registro::EMBALAGEM, comBrancos, sessenta.substr(0, 15)},
        {"FORNEC_ULT_ENT1", &TConverteProduto::SetFORNEC_ULT_ENT1, &Registro::FORNEC_ULT_ENT1, " 12 ", " 12 "},
        {"CODFABRIC", &TConverteProduto::SetCODFABRIC, &Registro::CODFABRIC, " 9", "009"},
        {"CodVolume", &TConverteProduto::SetCodVolume, &Registro::CodVolume, " 1234", " 12"},
        {"TipoEntrega", &TConverteProduto::SetTipoEntrega, &Registro::TipoEntrega, "Balcao", "B"},
        {"mensagem00", &TConverteProduto::Setmensagem00, &Registro::mensagem00, comBrancos, comBrancos},
        {"mensagem01", &TConverteProduto::Setmensagem01, &Registro::mensagem01, comBrancos, comBrancos},
        {"mensagem02", &TConverteProduto::Setmensagem02, &Registro::mensagem02, comBrancos, comBrancos},
        {"mensagem03", &TConverteProduto::Setmensagem03, &Registro::mensagem03, comBrancos, comBrancos},
        {"MensagemDiversos", &TConverteProduto::SetMensagemDiversos, &Registro::MensagemDiversos, comBrancos,
         comBrancos},
        {"ControleLote", &TConverteProduto::SetControleLote, &Registro::ControleLote, " S ", " S "},
        {"substribsaidaR1", &TConverteProduto::SetsubstribsaidaR1, &Registro::substribsaidaR1, " a ", " a "},
        {"substribsaidaR2", &TConverteProduto::SetsubstribsaidaR2, &Registro::substribsaidaR2, " b ", " b "},
        {"substribsaidaR3", &TConverteProduto::SetsubstribsaidaR3, &Registro::substribsaidaR3, " c ", " c "},
        {"substribsaidaR4", &TConverteProduto::SetsubstribsaidaR4, &Registro::substribsaidaR4, " d ", " d "},
        {"SUBSTRIB", &TConverteProduto::SetSUBSTRIB, &Registro::SUBSTRIB, " S ", " S "},
        {"substribsaida", &TConverteProduto::Setsubstribsaida, &Registro::substribsaida, " N ", " N "},
        {"CodGeneroItem", &TConverteProduto::SetCodGeneroItem, &Registro::CodGeneroItem, comBrancos, comBrancos},
    };
    // Runs every case against the fixture's writer.
    verificaSetters(produto, casos);
}

// Fixes a month-first format with a dot separator, then builds a second writer; building it must
// put the short date format back to dd/mm/yyyy.
TEST_F(TConverteProdutoTest, CriarOGravadorFixaODiaAntesDoMesNoFormatoDeData)
{
    FixaFormatoRegional mesPrimeiro{"mm/dd/yy", '.'};
    // Not used after construction: only the constructor's effect on the regional format is under
    // test.
    TConverteProduto outro{conexao, operador};
    EXPECT_EQ(FormatoDataCurta(), "dd/mm/yyyy");
    // Under the restored format, year 2024, month 12, day 14 is written day first.
    EXPECT_EQ(FormataDataCurta(2024, 12, 14), "14/12/2024");
}

// Checks the start values that a fresh writer holds and that Grava restores: CODPROD 000000, UN
// for both units, ATIVO S, TIPOPROD R, PRODBLOQUEADO N, both DataHora fields at semData, grade 0,
// every listed text empty and every listed double zero. Pr_Ult_Ent1 and MultDivide are checked
// apart because Grava keeps them.
void esperaValoresIniciais(const Registro& campos)
{
    EXPECT_EQ(campos.CODPROD, "000000");
    EXPECT_EQ(campos.UNIDADEENT, "UN");
    EXPECT_EQ(campos.UNIDADESAIDA, "UN");
    EXPECT_EQ(campos.ATIVO, "S");
    EXPECT_EQ(campos.TIPOPROD, "R");
    EXPECT_EQ(campos.PRODBLOQUEADO, "N");
    EXPECT_EQ(campos.Data_Ult_Ent1, TConverteProduto::semData);
    EXPECT_EQ(campos.Data_Ult_Reajuste, TConverteProduto::semData);
    EXPECT_EQ(campos.grade, 0);
    for (const std::string* vazio :
         {&campos.DESCRICAO,       &campos.DESCRICAO2,      &campos.DESCRICAO3,       &campos.REFERENCIA,
          &campos.REFFABRICANTE,   &campos.PRINCIPALFORNEC, &campos.CODGRUPO,         &campos.CODSUBGRUPO,
          &campos.CodFamilia,      &campos.CodTipoProduto,  &campos.DESCRICAOPRECO,   &campos.DESCRICAOPRECO2,
          &campos.DESCRICAOPRECO3, &campos.DESCRICAOPRECO4, &campos.CODLOCAL,         &campos.CAMPOLIVRE1,
          &campos.CAMPOLIVRE2,     &campos.CAMPOLIVRE3,     &campos.CAMPOLIVRE4,      &campos.OBSERVACAO,
          &campos.CONTROLESERIE,   &campos.CODCLASFIS,      &campos.CODTRIBUT00,      &campos.DT_CADASTRO,
          &campos.EMBALAGEM,       &campos.FORNEC_ULT_ENT1, &campos.CODFABRIC,        &campos.CodVolume,
          &campos.TipoEntrega,     &campos.mensagem00,      &campos.mensagem01,       &campos.CODTRIBUT02,
          &campos.CODTRIBUT03,     &campos.mensagem02,      &campos.mensagem03,       &campos.ControleLote,
          &campos.CodTributDiversos, &campos.MensagemDiversos, &campos.substribsaidaR1, &campos.substribsaidaR2,
          &campos.substribsaidaR3, &campos.substribsaidaR4, &campos.SUBSTRIB,         &campos.substribsaida,
          &campos.Fracionado,      &campos.CODTRIBUT01,     &campos.CodGeneroItem})
        EXPECT_EQ(*vazio, "");
    for (const double* zero :
         {&campos.PRECO,         &campos.PRECO2,           &campos.PRECO3,
          &campos.PRECO4,        &campos.PESO,             &campos.ALIQICMSREG00,
          &campos.BASEICMSREG00, &campos.ALIQICMSPDV,      &campos.ValorIpi,
          &campos.aliqicmsreg02, &campos.AliqIcmsDiversos, &campos.BaseIcmsdiversos,
          &campos.percbasesubstribsaidaR1, &campos.PercIcmsSubsTribSaidaR1, &campos.percbasesubstribsaidaR2,
          &campos.PercIcmsSubsTribSaidaR2, &campos.percbasesubstribsaidaR3, &campos.PercIcmsSubsTribSaidaR3,
          &campos.percbasesubstribsaidaR4, &campos.PercIcmsSubsTribSaidaR4, &campos.PrecoPromo,
          &campos.AliqIpi,       &campos.AliqISS,          &campos.Lucro,
          &campos.Lucro2,        &campos.Lucro3,           &campos.EstMinimo,
          &campos.EstMaximo,     &campos.aliqicmsreg01,    &campos.BaseIcmsReg01,
          &campos.aliqicmsreg03, &campos.lucrosubstrib,    &campos.percbasesubstribsaida,
          &campos.PercIcmsSubsTribSaida, &campos.Comissao, &campos.Lucro4,
          &campos.BASEICMSREG02, &campos.BaseIcmsReg03,    &campos.Perc_Iva,
          &campos.FatorConversao})
        EXPECT_EQ(*zero, 0);
}

// One column of the insert, how the test fills its field, and what the row
// must hold afterwards (numbers read with four decimals, dates as the
// database writes them).
struct ColunaPreenchida {
    const char* coluna;
    // Fills the field on a writer, through its setter or, for Pr_Ult_Ent1, MultDivide, the two
    // DataHora fields and Fracionado, by assigning the public member directly.
    std::function<void(TConverteProduto&)> preenche;
    // Expected text of the row: the cleaned value, such as CODGRUPO "4" read as "004", or for a
    // number its four-decimal form.
    std::string gravado;
    // True makes the test read through numero, with its numeric(18, 4) cast, instead of coluna.
    bool ehNumero = false;
};

// Builds a fresh list on each call, one entry per column the insert can name, so each test fills
// the writer from scratch.
std::vector<ColunaPreenchida> todasAsColunas()
{
    // The closure copies setter and valor, so it stays valid after this helper returns and can run
    // on any writer.
    auto texto = [](const char* coluna, SetterTexto setter, std::string valor, std::string gravado) {
        return ColunaPreenchida{coluna, [setter, valor](TConverteProduto& p) { (p.*setter)(valor); }, gravado};
    };
    // Same for double setters, with ehNumero set; the expected text has four decimals, so 18
    // becomes "18.0000".
    auto numero = [](const char* coluna, SetterNumero setter, double valor, std::string gravado) {
        return ColunaPreenchida{coluna, [setter, valor](TConverteProduto& p) { (p.*setter)(valor); }, gravado, true};
    };
    using P = TConverteProduto;
    // Texts with apostrophes, such as REF 'A', must be stored unchanged. DT_CADASTRO goes in as
    // day-first text and comes back as 2024-12-14. Data_Ult_Ent1 at 23:59 reads as its date only.
    // Data_Ult_Reajuste in 1899 is written as a date, so it is not the no-date sentinel.
    std::vector<ColunaPreenchida> colunas = {
        texto("CODPROD", &P::SetCODPROD, "1", "000001"),
        texto("TIPOPROD", &P::SetTIPOPROD, "S", "S"),
        texto("ATIVO", &P::SetATIVO, "N", "N"),
        texto("PRODBLOQUEADO", &P::SetPRODBLOQUEADO, "S", "S"),
        texto("CONTROLESERIE", &P::SetCONTROLESERIE, "1", "1"),
        texto("REFERENCIA", &P::SetREFERENCIA, "REF 'A'", "REF 'A'"),
        texto("REFFABRICANTE", &P::SetREFFABRICANTE, "FAB-9", "FAB-9"),
        texto("DESCRICAO", &P::SetDESCRICAO, "CAIXA D'\xC1GUA", "CAIXA D'\xC1GUA"),
        texto("DESCRICAO2", &P::SetDESCRICAO2, "SEGUNDA", "SEGUNDA"),
        texto("DESCRICAO3", &P::SetDESCRICAO3, "TERCEIRA", "TERCEIRA"),
        texto("FORNEC_ULT_ENT1", &P::SetFORNEC_ULT_ENT1, "F1", "F1"),
        texto("CODGRUPO", &P::SetCODGRUPO, "4", "004"),
        texto("CODSUBGRUPO", &P::SetCODSUBGRUPO, "5", "005"),
        texto("PRINCIPALFORNEC", &P::SetPRINCIPALFORNEC, "6", "000006"),
        texto("EMBALAGEM", &P::SetEMBALAGEM, "FARDO", "FARDO"),
        texto("CODFABRIC", &P::SetCODFABRIC, "7", "007"),
        texto("OBSERVACAO", &P::SetOBSERVACAO, "OBS", "OBS"),
        texto("CODLOCAL", &P::SetCODLOCAL, "A1", "A1"),
        texto("CODCLASFIS", &P::SetCODCLASFIS, "8", "0008"),
        numero("ALIQICMSREG00", &P::SetALIQICMSREG00, 18, "18.0000"),
        numero("BASEICMSREG00", &P::SetBASEICMSREG00, 100, "100.0000"),
        numero("BASEICMSREG02", &P::SetBASEICMSREG02, 0.1, "0.1000"),
        texto("CODTRIBUT00", &P::SetCODTRIBUT00, "60", "060"),
        texto("CODTRIBUT01", &P::SetCODTRIBUT01, "1", "001"),
        numero("ALIQICMSPDV", &P::SetALIQICMSPDV, 1234.5678, "1234.5678"),
        texto("SUBSTRIB", &P::SetSUBSTRIB, "S", "S"),
        numero("AliqIpi", &P::SetAliqIpi, 1.01, "1.0100"),
        numero("AliqISS", &P::SetAliqISS, 1.02, "1.0200"),
        numero("PESO", &P::SetPESO, 1.03, "1.0300"),
        texto("UNIDADEENT", &P::SetUNIDADEENT, "CX", "CX"),
        texto("UNIDADESAIDA", &P::SetUNIDADESAIDA, "PC", "PC"),
        texto("CodFamilia", &P::SetCodFamilia, "F", "F"),
        texto("CodTipoProduto", &P::SetCodTipoProduto, "00", "00"),
        texto("CodVolume", &P::SetCodVolume, "V", "V"),
        texto("TipoEntrega", &P::SetTipoEntrega, "E", "E"),
        texto("CodGeneroItem", &P::SetCodGeneroItem, "12", "12"),
        numero("PRECO", &P::SetPRECO, 12.5, "12.5000"),
        texto("DESCRICAOPRECO", &P::SetDESCRICAOPRECO, "VAREJO", "VAREJO"),
        numero("PRECO2", &P::SetPRECO2, 1.04, "1.0400"),
        texto("DESCRICAOPRECO2", &P::SetDESCRICAOPRECO2, "ATACADO", "ATACADO"),
        numero("PRECO3", &P::SetPRECO3, 1.05, "1.0500"),
        texto("DESCRICAOPRECO3", &P::SetDESCRICAOPRECO3, "P3", "P3"),
        numero("PRECO4", &P::SetPRECO4, 1.06, "1.0600"),
        texto("DESCRICAOPRECO4", &P::SetDESCRICAOPRECO4, "P4", "P4"),
        {"Pr_Ult_Ent1", [](P& p) { p.Pr_Ult_Ent1 = 1.07; }, "1.0700", true},
        numero("Lucro", &P::SetLucro, 1.08, "1.0800"),
        numero("Lucro2", &P::SetLucro2, 1.09, "1.0900"),
        numero("Lucro3", &P::SetLucro3, 1.10, "1.1000"),
        numero("Lucro4", &P::SetLucro4, 1.11, "1.1100"),
        numero("EstMinimo", &P::SetEstMinimo, 1.12, "1.1200"),
        numero("EstMaximo", &P::SetEstMaximo, 1.13, "1.1300"),
        numero("Comissao", &P::SetComissao, 1.14, "1.1400"),
        numero("Perc_Iva", &P::SetPerc_Iva, 1.15, "1.1500"),
        numero("FatorConversao", &P::SetFatorConversao, 1.16, "1.1600"),
        {"MultDivide", [](P& p) { p.MultDivide = "M"; }, "M"},
        numero("ValorIpi", &P::SetValorIpi, 1.17, "1.1700"),
        numero("PrecoPromo", &P::SetPrecoPromo, 1.18, "1.1800"),
        texto("DT_CADASTRO", &P::SetDT_CADASTRO, "14/12/2024", "2024-12-14"),
        {"Data_Ult_Ent1",
         [](P& p) { p.Data_Ult_Ent1 = local_days{year{2023} / 3 / 5} + hours{23} + minutes{59}; }, "2023-03-05"},
        {"Data_Ult_Reajuste", [](P& p) { p.Data_Ult_Reajuste = local_days{year{1899} / 12 / 31}; }, "1899-12-31"},
        {"Fracionado", [](P& p) { p.Fracionado = "S"; }, "S"},
        texto("CAMPOLIVRE1", &P::SetCAMPOLIVRE1, "L1", "L1"),
        texto("CAMPOLIVRE2", &P::SetCAMPOLIVRE2, "L2", "L2"),
        texto("CAMPOLIVRE3", &P::SetCAMPOLIVRE3, "L3", "L3"),
        texto("CAMPOLIVRE4", &P::SetCAMPOLIVRE4, "L4", "L4"),
        texto("mensagem00", &P::Setmensagem00, "M0", "M0"),
        numero("aliqicmsreg01", &P::Setaliqicmsreg01, 1.19, "1.1900"),
        numero("BaseIcmsReg01", &P::SetBaseIcmsReg01, 1.20, "1.2000"),
        texto("mensagem01", &P::Setmensagem01, "M1", "M1"),
        numero("aliqicmsreg02", &P::Setaliqicmsreg02, 1.21, "1.2100"),
        texto("CODTRIBUT02", &P::SetCODTRIBUT02, "2", "002"),
        texto("mensagem02", &P::Setmensagem02, "M2", "M2"),
        numero("aliqicmsreg03", &P::Setaliqicmsreg03, 1.22, "1.2200"),
        numero("BaseIcmsReg03", &P::SetBaseIcmsReg03, 1.23, "1.2300"),
        texto("CODTRIBUT03", &P::SetCODTRIBUT03, "3", "003"),
        texto("mensagem03", &P::Setmensagem03, "M3", "M3"),
        numero("AliqIcmsDiversos", &P::SetAliqIcmsDiversos, 1.24, "1.2400"),
        numero("BaseIcmsdiversos", &P::SetBaseIcmsdiversos, 1.25, "1.2500"),
        texto("CodTributDiversos", &P::SetCodTributDiversos, "4", "004"),
        texto("MensagemDiversos", &P::SetMensagemDiversos, "MD", "MD"),
        numero("lucrosubstrib", &P::Setlucrosubstrib, 1.26, "1.2600"),
        texto("substribsaida", &P::Setsubstribsaida, "A", "A"),
        numero("percbasesubstribsaida", &P::Setpercbasesubstribsaida, 1.27, "1.2700"),
        numero("PercIcmsSubsTribSaida", &P::SetPercIcmsSubsTribSaida, 1.28, "1.2800"),
        texto("substribsaidaR1", &P::SetsubstribsaidaR1, "B", "B"),
        numero("percbasesubstribsaidaR1", &P::SetpercbasesubstribsaidaR1, 1.29, "1.2900"),
        numero("PercIcmsSubsTribSaidaR1", &P::SetPercIcmsSubsTribSaidaR1, 1.30, "1.3000"),
        texto("substribsaidaR2", &P::SetsubstribsaidaR2, "C", "C"),
        numero("percbasesubstribsaidaR2", &P::SetpercbasesubstribsaidaR2, 1.31, "1.3100"),
        numero("PercIcmsSubsTribSaidaR2", &P::SetPercIcmsSubsTribSaidaR2, 1.32, "1.3200"),
        texto("substribsaidaR3", &P::SetsubstribsaidaR3, "D", "D"),
        numero("percbasesubstribsaidaR3", &P::SetpercbasesubstribsaidaR3, 1.33, "1.3300"),
        numero("PercIcmsSubsTribSaidaR3", &P::SetPercIcmsSubsTribSaidaR3, 1.34, "1.3400"),
        texto("substribsaidaR4", &P::SetsubstribsaidaR4, "E", "E"),
        numero("percbasesubstribsaidaR4", &P::SetpercbasesubstribsaidaR4, 1.35, "1.3500"),
        texto("ControleLote", &P::SetControleLote, "L", "L"),
        numero("PercIcmsSubsTribSaidaR4", &P::SetPercIcmsSubsTribSaidaR4, 1.36, "1.3600"),
        {"grade", [](P& p) { p.Setgrade(7); }, "7"},
    };
    return colunas;
}

TEST_F(TConverteProdutoTest, CadaCampoVaiParaASuaColuna)
{
    const std::vector<ColunaPreenchida> colunas = todasAsColunas();
    // 98 entries: the 95 columns of the start-value row plus the three dates; ASSERT stops the
    // test if the list drifts.
    ASSERT_EQ(colunas.size(), 98u);
    // Fills every field on the fixture's writer before a single Grava.
    for (const ColunaPreenchida& coluna : colunas)
        coluna.preenche(produto);
    // Grava returns true when the row went in; ASSERT stops before reading back a row that was
    // never written.
    ASSERT_TRUE(produto.Grava());

    for (const ColunaPreenchida& coluna : colunas) {
        SCOPED_TRACE(coluna.coluna);
        // Each column is read back under code 000001, the stored form of CODPROD "1".
        EXPECT_EQ(coluna.ehNumero ? numero(coluna.coluna) : this->coluna(coluna.coluna), coluna.gravado);
    }
    // Numbers travel as numbers: exactly the doubles set, whatever the
    // regional separator.
    EXPECT_EQ(valorSql("select count(*) from PRODUTO where PRECO = 12.5 and BASEICMSREG02 = 0.1"
                       " and ALIQICMSPDV = 1234.5678"),
              "1");
}

// Grava resets every field to its start value except Pr_Ult_Ent1 and MultDivide, which keep what
// the last row had.
TEST_F(TConverteProdutoTest, ComecaEVoltaAosValoresIniciaisMenosPrUltEnt1EMultDivide)
{
    esperaValoresIniciais(produto.Campos());
    EXPECT_EQ(produto.Campos().Pr_Ult_Ent1, 0);
    EXPECT_EQ(produto.Campos().MultDivide, "");

    // Fills every column, then writes row 000001.
    for (const ColunaPreenchida& coluna : todasAsColunas())
        coluna.preenche(produto);
    ASSERT_TRUE(produto.Grava());

    // After the write the fields are at start values again, exactly as before filling.
    esperaValoresIniciais(produto.Campos());
    EXPECT_EQ(produto.Campos().Pr_Ult_Ent1, 1.07);
    EXPECT_EQ(produto.Campos().MultDivide, "M");

    // The next row carries them again; Fracionado, emptied, does not.
    produto.SetCODPROD("2");
    // Row 000002 sets only its code, so any other value it shows was carried.
    ASSERT_TRUE(produto.Grava());
    EXPECT_EQ(coluna("MULTDIVIDE", "000002"), "M");
    EXPECT_EQ(numero("PR_ULT_ENT1", "000002"), "1.0700");
    EXPECT_EQ(coluna("FRACIONADO", "000002"), "");
}

// Writes the start-value row and checks that none of its 95 columns is NULL; only the three date
// columns stay out of the insert.
TEST_F(TConverteProdutoTest, LinhaDeValoresIniciaisTem95ColunasESemNulo)
{
    ASSERT_TRUE(produto.Grava());

    std::string algumNulo;
    // Joins each non-date column into one WHERE clause, such as "CODPROD is null or TIPOPROD is
    // null or ...".
    for (const ColunaPreenchida& coluna : todasAsColunas()) {
        const std::string_view nome = coluna.coluna;
        if (nome == "DT_CADASTRO" || nome == "Data_Ult_Ent1" || nome == "Data_Ult_Reajuste")
            continue;
        // The separator is added only between names, so the clause never starts with or.
        algumNulo.append(algumNulo.empty() ? "" : " or ").append(coluna.coluna).append(" is null");
    }
    // A count of zero means no column of the start-value row is NULL.
    EXPECT_EQ(valorSql("select count(*) from PRODUTO where " + algumNulo), "0");
    EXPECT_EQ(coluna("CODPROD", "000000"), "000000");
    // || gives NULL if any part is NULL, which coluna would show as <nulo>; here the parts are S,
    // R, N, UN and UN.
    EXPECT_EQ(coluna("ATIVO || TIPOPROD || PRODBLOQUEADO || UNIDADEENT || UNIDADESAIDA", "000000"), "SRNUNUN");
    EXPECT_EQ(coluna("DESCRICAO || DESCRICAO3 || REFERENCIA || CODTRIBUT00 || MULTDIVIDE", "000000"), "");
    // A sum of five start-value numbers, zero through the four-decimal cast; a NULL part would
    // make the sum NULL.
    EXPECT_EQ(numero("PRECO + PR_ULT_ENT1 + ALIQICMSREG00 + PERCICMSSUBSTRIBSAIDAR4 + GRADE", "000000"), "0.0000");
    // The three date columns were left out: the table has no default for them.
    EXPECT_EQ(coluna("DT_CADASTRO", "000000"), "<nulo>");
    EXPECT_EQ(coluna("DATA_ULT_ENT1", "000000"), "<nulo>");
    EXPECT_EQ(coluna("DATA_ULT_REAJUSTE", "000000"), "<nulo>");
}

// Gives the three date columns a default, then writes one row per case: a column shows the default
// when the insert leaves it out and the set date when it names it.
TEST_F(TConverteProdutoTest, ColunaDeDataSoEntraQuandoTemData)
{
    // With defaults on the date columns, a column the insert leaves out shows
    // the default, and one the insert names shows the bound date.
    conexao.transacao().cancela();
    for (const char* data : {"DT_CADASTRO", "DATA_ULT_ENT1", "DATA_ULT_REAJUSTE"})
        executaSql(std::string("alter table PRODUTO alter ") + data + " set default '2001-01-01'");
    conexao.transacao().inicia();

    // Empty DT_CADASTRO text and semData both mean the column is left out.
    const struct {
        const char* codigo;
        std::string cadastro;
        TConverteProduto::DataHora ultimaEntrada, reajuste;
        const char* esperado; // DT_CADASTRO, DATA_ULT_ENT1, DATA_ULT_REAJUSTE
    } casos[] = {
        {"1", "", TConverteProduto::semData, TConverteProduto::semData, "2001-01-01 2001-01-01 2001-01-01"},
        {"2", "14/12/2024", TConverteProduto::semData, TConverteProduto::semData, "2024-12-14 2001-01-01 2001-01-01"},
        {"3", "", local_days{year{2020} / 2 / 29} + hours{13}, TConverteProduto::semData,
         "2001-01-01 2020-02-29 2001-01-01"},
        {"4", "", TConverteProduto::semData, local_days{year{1900} / 1 / 2}, "2001-01-01 2001-01-01 1900-01-02"},
        // Only the exact sentinel counts as no date: an hour later is a date.
        {"5", "05.06.2007", TConverteProduto::semData + hours{1}, local_days{year{2030} / 12 / 31},
         "2007-06-05 1900-01-01 2030-12-31"},
    };
    // The same writer serves every case, and each case sets all three date inputs itself.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        produto.SetCODPROD(caso.codigo);
        produto.SetDT_CADASTRO(caso.cadastro);
        produto.Data_Ult_Ent1 = caso.ultimaEntrada;
        produto.Data_Ult_Reajuste = caso.reajuste;
        ASSERT_TRUE(produto.Grava());
        // codigo is one digit, so 00000 plus it gives the six-character stored code; the three
        // dates come back joined by blanks, in the order of esperado.
        EXPECT_EQ(coluna("DT_CADASTRO || ' ' || DATA_ULT_ENT1 || ' ' || DATA_ULT_REAJUSTE",
                         "00000" + std::string(caso.codigo)),
                  caso.esperado);
    }
}

// Refusals by the database come out of Grava as ErroBanco; the fields stay as set, and the writer
// can still write afterwards.
TEST_F(TConverteProdutoTest, FalhaDoBancoPassaAdianteEGuardaOsCampos)
{
    produto.SetCODPROD("7");
    ASSERT_TRUE(produto.Grava());

    // A duplicate code: the server's own message.
    produto.SetCODPROD("7");
    // Same code as the row just written, so the primary key refuses it.
    produto.SetDESCRICAO("REPETIDO");
    // Set here, MultDivide must still be there in the final row.
    produto.MultDivide = "D";
    try {
        produto.Grava();
        // Reached only if Grava returned without throwing.
        ADD_FAILURE() << "a inserção repetida passou";
    } catch (const ErroBanco& erro) {
        // The message carries the constraint name PK_PRODUTO, and codigo() gives a non-zero error
        // code.
        EXPECT_NE(std::string(erro.what()).find("PK_PRODUTO"), std::string::npos) << erro.what();
        EXPECT_NE(erro.codigo(), 0);
    }
    EXPECT_EQ(produto.Campos().CODPROD, "000007");
    EXPECT_EQ(produto.Campos().DESCRICAO, "REPETIDO");
    // UN is the start value, never set in this test; it shows that no reset ran after the failure.
    EXPECT_EQ(produto.Campos().UNIDADEENT, "UN");

    // A reference longer than its column, and a date text the database cannot read.
    produto.SetCODPROD("8");
    // Twenty-one characters; the REFERENCIA setter does not cut, so the database refuses the
    // value.
    produto.SetREFERENCIA(std::string(21, 'R'));
    EXPECT_THROW(produto.Grava(), ErroBanco);
    EXPECT_EQ(produto.Campos().REFERENCIA, std::string(21, 'R'));
    produto.SetREFERENCIA("R");
    // A day that does not exist; the setter keeps the text, and the database cannot read it.
    produto.SetDT_CADASTRO("31/02/2024");
    EXPECT_THROW(produto.Grava(), ErroBanco);
    EXPECT_EQ(produto.Campos().CODPROD, "000008");
    EXPECT_EQ(produto.Campos().DT_CADASTRO, "31/02/2024");

    // The writer goes on after a refusal.
    produto.SetDT_CADASTRO("");
    ASSERT_TRUE(produto.Grava());
    // Rows 000007 and 000008; the three refused inserts added nothing.
    EXPECT_EQ(contaLinhas("PRODUTO"), 2);
    // DESCRICAO and MultDivide survived three failed writes, so the row reads REPETIDO followed by
    // D.
    EXPECT_EQ(coluna("DESCRICAO || MULTDIVIDE", "000008"), "REPETIDOD");
}

} // namespace
