/*
 * Tests the receivables writer TConverteDocuRec against the DOCUREC table. The setters are checked
 * for their cleaning rules and the date setters for the dotted day.month.year form. Grava is
 * checked for the insert it builds, which leaves out an empty date column and so names thirteen,
 * fourteen or fifteen columns. Amounts must arrive exact to the cent under a comma decimal
 * separator. A date that does not name a whole day is refused, and no row is written for it.
 */
#include "TesteDeEscritor.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "conversao/FormatoRegional.h"
#include "writers/ClassConverteDocuRec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Registro = TConverteDocuRec::Registro;

class TConverteDocuRecTest : public TesteEmTransacao {
protected:
    /// A column of the document `codigo`, with NULL shown as "<nulo>".
    std::string coluna(const std::string& coluna, const std::string& codigo)
    {
        // Column and code are pasted into the SQL; NULL reads as <nulo>, so an empty string and a
        // missing value differ.
        return valorSql("select coalesce(" + coluna + ", '<nulo>') from DOCUREC where CODDOCTO = '" + codigo + "'");
    }

    // Amounts must reach the row as numbers even where the comma is the
    // decimal separator.
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
    OperadorGravador operador;
    TConverteDocuRec documento{conexao, operador};
};

using CasoSetter = CasoSetterDe<TConverteDocuRec>;

TEST_F(TConverteDocuRecTest, CadaSetterCortaLimpaEPreenche)
{
    const std::string setenta(70, 'O');
    // CODEMPRESA and CODCLIENTE keep apostrophes ("'" becomes "0'"). The other fields drop every
    // apostrophe before the cut, so sixteen apostrophes ahead of fifteen characters still leave
    // all fifteen. Widths: CODDOCTO 15, TIPODOCTO 2, SITUACAO 1, CODBANCO 4, NUMDOCORIG 12,
    // CODMOEDA 2, CODCART 3 and OBSERVACAO 60. No case is changed ("dpx" becomes "dp").
    const CasoSetter casos[] = {
        // Company and customer: cut first, then filled; nothing else happens.
        {"CODEMPRESA", &TConverteDocuRec::SetCODEMPRESA, &Registro::CODEMPRESA, "1", "01"},
        {"CODEMPRESA", &TConverteDocuRec::SetCODEMPRESA, &Registro::CODEMPRESA, "123", "12"},
        {"CODEMPRESA", &TConverteDocuRec::SetCODEMPRESA, &Registro::CODEMPRESA, "", "00"},
        {"CODEMPRESA", &TConverteDocuRec::SetCODEMPRESA, &Registro::CODEMPRESA, "'", "0'"},
        {"CODEMPRESA", &TConverteDocuRec::SetCODEMPRESA, &Registro::CODEMPRESA, " 1 ", " 1"},
        {"CODCLIENTE", &TConverteDocuRec::SetCODCLIENTE, &Registro::CODCLIENTE, "1234567", "01234567"},
        {"CODCLIENTE", &TConverteDocuRec::SetCODCLIENTE, &Registro::CODCLIENTE, "123456789", "12345678"},
        {"CODCLIENTE", &TConverteDocuRec::SetCODCLIENTE, &Registro::CODCLIENTE, "12 34", "00012 34"},
        {"CODCLIENTE", &TConverteDocuRec::SetCODCLIENTE, &Registro::CODCLIENTE, "D'ARC", "000D'ARC"},
        {"CODCLIENTE", &TConverteDocuRec::SetCODCLIENTE, &Registro::CODCLIENTE, "", "00000000"},
        // The other texts: apostrophes out, then trimmed, then cut.
        {"CODDOCTO", &TConverteDocuRec::SetCODDOCTO, &Registro::CODDOCTO, "   0123456789ABCDEFG", "0123456789ABCDE"},
        {"CODDOCTO", &TConverteDocuRec::SetCODDOCTO, &Registro::CODDOCTO, "12'345'678", "12345678"},
        {"CODDOCTO", &TConverteDocuRec::SetCODDOCTO, &Registro::CODDOCTO, "' \tNF 10\r'", "NF 10"},
        {"CODDOCTO", &TConverteDocuRec::SetCODDOCTO, &Registro::CODDOCTO, "''''''''''''''''0123456789ABCDE",
         "0123456789ABCDE"},
        {"TIPODOCTO", &TConverteDocuRec::SetTIPODOCTO, &Registro::TIPODOCTO, "dpx", "dp"},
        {"TIPODOCTO", &TConverteDocuRec::SetTIPODOCTO, &Registro::TIPODOCTO, " D'P", "DP"},
        {"SITUACAO", &TConverteDocuRec::SetSITUACAO, &Registro::SITUACAO, "12", "1"},
        {"SITUACAO", &TConverteDocuRec::SetSITUACAO, &Registro::SITUACAO, " 3 ", "3"},
        {"CODBANCO", &TConverteDocuRec::SetCODBANCO, &Registro::CODBANCO, "99999", "9999"},
        {"NUMDOCORIG", &TConverteDocuRec::SetNUMDOCORIG, &Registro::NUMDOCORIG, "NF'0001234567890", "NF0001234567"},
        {"CODMOEDA", &TConverteDocuRec::SetCODMOEDA, &Registro::CODMOEDA, "012", "01"},
        {"CODCART", &TConverteDocuRec::SetCODCART, &Registro::CODCART, "9999", "999"},
        {"OBSERVACAO", &TConverteDocuRec::SetOBSERVACAO, &Registro::OBSERVACAO, "DOC. VINDO DA IMPORTA\xC7\xC3O",
         "DOC. VINDO DA IMPORTA\xC7\xC3O"},
        {"OBSERVACAO", &TConverteDocuRec::SetOBSERVACAO, &Registro::OBSERVACAO, " " + setenta, setenta.substr(0, 60)},
    };
    verificaSetters(documento, casos);
}

TEST_F(TConverteDocuRecTest, DatasDiaPontoMesPontoAno)
{
    // Slashes and dashes become dots without checking the parts ("1/2/2006" becomes "1.2.2006"). A
    // bare number is a day count whose fraction does not change the day. The empty mask becomes
    // today, an empty input stays empty, and eight digits with no separator stay as text.
    const CasoSetter casos[] = {
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "", ""},
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "25/12/2005", "25.12.2005"},
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "25-12-2005", "25.12.2005"},
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "25.12.2005", "25.12.2005"},
        // A short date laid into the mask keeps its blanks.
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "25/12/    ", "25.12.    "},
        // A day count (read with the regional comma) comes back with "/" and
        // is turned to dots as well.
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "36526", "01.01.2000"},
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "38711,5", "25.12.2005"},
        {"DT_EMISSAO", &TConverteDocuRec::SetDT_EMISSAO, &Registro::DT_EMISSAO, "  -   -", hojeNoPadrao("dd.mm.yyyy")},
        // What the normaliser cannot read is kept, apostrophes included.
        {"DT_VENCIMENTO", &TConverteDocuRec::SetDT_VENCIMENTO, &Registro::DT_VENCIMENTO, "ABC", "ABC"},
        {"DT_VENCIMENTO", &TConverteDocuRec::SetDT_VENCIMENTO, &Registro::DT_VENCIMENTO, " ", " "},
        {"DT_VENCIMENTO", &TConverteDocuRec::SetDT_VENCIMENTO, &Registro::DT_VENCIMENTO, "'1'", "'1'"},
        {"DT_VENCIMENTO", &TConverteDocuRec::SetDT_VENCIMENTO, &Registro::DT_VENCIMENTO, "25122005", "25122005"},
        {"DT_VENCIMENTO", &TConverteDocuRec::SetDT_VENCIMENTO, &Registro::DT_VENCIMENTO, "1/2/2006", "1.2.2006"},
        {"DT_VENCIMENTO", &TConverteDocuRec::SetDT_VENCIMENTO, &Registro::DT_VENCIMENTO, "", ""},
    };
    verificaSetters(documento, casos);
}

// A new or just-reset writer: company 00, customer of eight zeros, empty texts and dates, zero
// amounts.
void esperaValoresIniciais(const Registro& campos)
{
    EXPECT_EQ(campos.CODEMPRESA, "00");
    EXPECT_EQ(campos.CODCLIENTE, "00000000");
    for (const std::string* vazio : {&campos.CODDOCTO, &campos.TIPODOCTO, &campos.SITUACAO, &campos.CODBANCO,
                                     &campos.NUMDOCORIG, &campos.DT_EMISSAO, &campos.DT_VENCIMENTO,
                                     &campos.CODMOEDA, &campos.CODCART, &campos.OBSERVACAO})
        EXPECT_EQ(*vazio, "");
    EXPECT_EQ(campos.VALORVENDA, 0);
    EXPECT_EQ(campos.VALORDOCTO, 0);
    EXPECT_EQ(campos.VALORPAGO, 0);
}

// Fills every field but the two dates. VALORDOCTO is 12345.0 / 100 as a double, which must still
// be stored as exactly 123.45.
void preencheDocumento(TConverteDocuRec& documento, const std::string& codigo)
{
    documento.SetCODEMPRESA("01");
    documento.SetCODCLIENTE("0100123");
    documento.SetCODDOCTO(codigo);
    documento.SetTIPODOCTO("DP");
    documento.SetSITUACAO("3");
    documento.SetCODBANCO("9999");
    documento.SetNUMDOCORIG("NF0001");
    documento.SetCODMOEDA("01");
    documento.SetCODCART("999");
    documento.SetOBSERVACAO("DOC. VINDO DA IMPORTA\xC7\xC3O");
    documento.SetVALORVENDA(1234.5);
    documento.SetVALORDOCTO(12345.0 / 100);
    documento.SetVALORPAGO(0.01);
}

TEST_F(TConverteDocuRecTest, ComecaELimpaComOsValoresIniciais)
{
    esperaValoresIniciais(documento.Campos());
    preencheDocumento(documento, "1");
    documento.SetDT_EMISSAO("25/12/2005");
    documento.SetDT_VENCIMENTO("25/01/2006");
    // A successful Grava puts every field back to its initial value.
    documento.Grava();
    esperaValoresIniciais(documento.Campos());

    preencheDocumento(documento, "2");
    // LimpaCampos alone gives the same state as a successful Grava.
    documento.LimpaCampos();
    esperaValoresIniciais(documento.Campos());
}

TEST_F(TConverteDocuRecTest, InsereTrezeQuatorzeOuQuinzeColunas)
{
    // With defaults on the date columns, a column the insert leaves out shows
    // its default (not NULL), and one it names shows the bound date.
    conexao.transacao().cancela();
    // Different defaults for the two columns show which of them each insert left out.
    executaSql("alter table DOCUREC alter DT_EMISSAO set default '1999-09-09'");
    executaSql("alter table DOCUREC alter DT_VENCIMENTO set default '1999-09-10'");
    conexao.transacao().inicia();

    // Three documents set both dates, only the due date, or only the issue date. The fourth Grava
    // uses the reset fields, so its code is empty and it has no dates.
    preencheDocumento(documento, "QUINZE");
    documento.SetDT_EMISSAO("25/12/2005");
    documento.SetDT_VENCIMENTO("01/02/2006");
    documento.Grava();
    preencheDocumento(documento, "SEM EMISSAO");
    documento.SetDT_VENCIMENTO("02/01/2006");
    documento.Grava();
    preencheDocumento(documento, "SEM VENCIMENTO");
    documento.SetDT_EMISSAO("31/12/2005");
    documento.Grava();
    // A new writer's values: no date at all.
    documento.Grava();
    conexao.transacao().confirma();

    const struct {
        const char* codigo;
        const char* emissao;
        const char* vencimento;
    } datas[] = {
        {"QUINZE", "2005-12-25", "2006-02-01"},
        {"SEM EMISSAO", "1999-09-09", "2006-01-02"},
        {"SEM VENCIMENTO", "2005-12-31", "1999-09-10"},
        {"", "1999-09-09", "1999-09-10"},
    };
    for (const auto& d : datas) {
        SCOPED_TRACE(d.codigo);
        EXPECT_EQ(coluna("DT_EMISSAO", d.codigo), d.emissao);
        EXPECT_EQ(coluna("DT_VENCIMENTO", d.codigo), d.vencimento);
    }

    // The three filled documents must show the values set, and the one with the empty code the
    // initial ones.
    const struct {
        const char* coluna;
        std::string preenchido;
        std::string inicial;
    } colunas[] = {
        {"CODEMPRESA", "01", "00"},
        {"CODCLIENTE", "00100123", "00000000"},
        {"TIPODOCTO", "DP", ""},
        {"SITUACAO", "3", ""},
        {"CODBANCO", "9999", ""},
        {"NUMDOCORIG", "NF0001", ""},
        {"CODMOEDA", "01", ""},
        {"CODCART", "999", ""},
        {"OBSERVACAO", "DOC. VINDO DA IMPORTA\xC7\xC3O", ""},
        // Exact to the cent, though the regional separator is the comma.
        {"VALORVENDA", "1234.50", "0.00"},
        {"VALORDOCTO", "123.45", "0.00"},
        {"VALORPAGO", "0.01", "0.00"},
    };
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.coluna);
        for (const char* codigo : {"QUINZE", "SEM EMISSAO", "SEM VENCIMENTO"})
            EXPECT_EQ(coluna(c.coluna, codigo), c.preenchido) << codigo;
        EXPECT_EQ(coluna(c.coluna, ""), c.inicial);
    }
    // Four rows, one for each Grava.
    EXPECT_EQ(contaLinhas("DOCUREC"), 4);
}

TEST_F(TConverteDocuRecTest, ValoresChegamComoNumerosExatos)
{
    // Each input pairs with its stored text, running from zero to eleven digits before the point
    // and including a negative amount.
    const double valores[] = {0, 0.01, 0.1, 1234.5, 99999999.0 / 100, 12345678901.23, -1.5};
    const char* esperados[] = {"0.00", "0.01", "0.10", "1234.50", "999999.99", "12345678901.23", "-1.50"};
    for (std::size_t i = 0; i < std::size(valores); ++i) {
        // The index as code keeps each row apart for the read-back.
        documento.SetCODDOCTO(std::to_string(i));
        documento.SetVALORDOCTO(valores[i]);
        documento.Grava();
        EXPECT_EQ(coluna("VALORDOCTO", std::to_string(i)), esperados[i]) << valores[i];
    }
}

TEST_F(TConverteDocuRecTest, FalhaDoBancoPassaAdianteEGuardaODocumento)
{
    // The check constraint is added with no transaction open, then a fresh transaction is started.
    conexao.transacao().cancela();
    executaSql("alter table DOCUREC add constraint CK_DOCUREC_VALOR check (VALORDOCTO >= 0)");
    conexao.transacao().inicia();

    preencheDocumento(documento, "RECUSADO");
    documento.SetDT_EMISSAO("25/12/2005");
    documento.SetVALORDOCTO(-1);
    try {
        documento.Grava();
        ADD_FAILURE() << "the database took a refused document";
    } catch (const ErroBanco& erro) {
        // The database's message is passed on and names the constraint.
        EXPECT_NE(std::string(erro.what()).find("CK_DOCUREC_VALOR"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(documento.Campos().CODEMPRESA, "01");
    EXPECT_EQ(documento.Campos().CODCLIENTE, "00100123");
    EXPECT_EQ(documento.Campos().CODDOCTO, "RECUSADO");
    EXPECT_EQ(documento.Campos().TIPODOCTO, "DP");
    // The date is kept in the form the setter left it.
    EXPECT_EQ(documento.Campos().DT_EMISSAO, "25.12.2005");
    EXPECT_EQ(documento.Campos().VALORDOCTO, -1);

    // The same writer goes on once the document is right.
    documento.SetVALORDOCTO(10);
    documento.Grava();
    esperaValoresIniciais(documento.Campos());
    EXPECT_EQ(coluna("DT_EMISSAO", "RECUSADO"), "2005-12-25");
}

TEST_F(TConverteDocuRecTest, DataQueNaoNomeiaUmDiaInteiroNaoEGravada)
{
    // A short date laid into the mask has no year: the server would put the
    // current one in; a day that does not exist, or letters, are no date.
    const struct {
        std::string emissao;
        std::string vencimento;
        std::string recusada;
    } casos[] = {
        {"25/12/    ", "", "25.12.    "},
        {"", "25/12/05  ", "25.12.05  "},
        {"25/12/200 ", "", "25.12.200 "},
        {"25/12/2005", "00/00/0000", "00.00.0000"},
        {"31/02/2005", "", "31.02.2005"},
        {"ABC", "", "ABC"},
        {"", "\xC7", "\xC3\x87"},
    };
    // Each case spoils one date or the other. The document is refilled, tried and then cleared, so
    // the next case starts from the initial values.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.emissao + " / " + caso.vencimento);
        preencheDocumento(documento, "RECUSADO");
        documento.SetDT_EMISSAO(caso.emissao);
        documento.SetDT_VENCIMENTO(caso.vencimento);
        // The message quotes the refused date in its dotted text, e.g. "25.12.    " for the input
        // "25/12/    ".
        try {
            documento.Grava();
            ADD_FAILURE() << "the date was taken";
        } catch (const std::runtime_error& erro) {
            EXPECT_EQ(erro.what(), "\"" + caso.recusada + "\" não é uma data válida.");
        }
        EXPECT_EQ(documento.Campos().CODDOCTO, "RECUSADO");
        documento.LimpaCampos();
    }
    // None of the refused documents was written.
    EXPECT_EQ(contaLinhas("DOCUREC"), 0);
}

} // namespace
