/*
 * Tests the customer writer TConverteCliente against a live CLIENTE table, inside the base
 * fixture's transaction. Each setter is checked for how it cleans, cuts and pads its text, and the
 * date setters for how they turn input into day.month.year text. Grava is checked for what the
 * insert and the update leave in each column. A successful Grava puts the fields back to their
 * initial values; a failing one throws and keeps them, so a caller can inspect or retry the
 * record.
 */
#include "TesteDeEscritor.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "conversao/FormatoRegional.h"
#include "writers/classConversaoCliente.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Registro = TConverteCliente::Registro;

class TConverteClienteTest : public TesteEmTransacao {
protected:
    // Reads a column, or any SQL expression such as coalesce(...), of the row with code codigo.
    // The default code is what SetcodCliente("123") stores after zero-filling to eight. Both
    // strings are pasted into the SQL text as they are.
    std::string coluna(const std::string& coluna, const std::string& codigo = "00000123")
    {
        return valorSql("select " + coluna + " from CLIENTE where CODCLIENTE = '" + codigo + "'");
    }

    // Declared before the writer, so this day-first, comma-decimal format is in force from before
    // cliente is built until after it is destroyed.
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
    OperadorGravador operador;
    TConverteCliente cliente{conexao, operador};
};

using CasoSetter = CasoSetterDe<TConverteCliente>;

// Each row passes one input through one setter and compares the stored field. The fone rows show
// that double quotes are dropped and that an eight-character number gets two leading blanks to
// reach ten. Fone input is cut at 15 characters.
TEST_F(TConverteClienteTest, CadaSetterLimpaCortaEPreenche)
{
    // Longer than most widths here, so a cut shows as a prefix, e.g. nomefantasia keeps
    // sessenta.substr(0, 50).
    const std::string sessenta(60, 'A');
    // Rules by example: bairro is kept as given, bairroent is only cut to 30, and bairrocob is
    // trimmed. estado cuts " mg" to " m" without trimming. cep, cgccpf and fax keep digits only.
    // inscest keeps digits, except that "isento" in any case becomes "ISENTO". pessoa_fj, Ativo,
    // CliBloqueado and TipoCliente keep only the first letter. An empty codcidade stays empty
    // instead of becoming zeros.
    const CasoSetter casos[] = {
        {"codCliente", &TConverteCliente::SetcodCliente, &Registro::codCliente, "123", "00000123"},
        {"codCliente", &TConverteCliente::SetcodCliente, &Registro::codCliente, "123456789", "12345678"},
        // The blank counts while filling to 8, then goes with every non-digit.
        {"codCliente", &TConverteCliente::SetcodCliente, &Registro::codCliente, "12 34", "0001234"},
        {"codCliente", &TConverteCliente::SetcodCliente, &Registro::codCliente, "  12345", "012345"},
        // Quotes go before the cut: nine digits remain and the first eight stay.
        {"codCliente", &TConverteCliente::SetcodCliente, &Registro::codCliente, "\"1234567\"89", "12345678"},
        {"nome", &TConverteCliente::Setnome, &Registro::nome, "  JOSÉ  DA SILVA \t", "JOSÉ  DA SILVA"},
        // Trimmed first, then cut: the leading blank does not take a place.
        {"nome", &TConverteCliente::Setnome, &Registro::nome, " " + sessenta + "BC", sessenta},
        {"nome", &TConverteCliente::Setnome, &Registro::nome, "\"\"" + sessenta, sessenta},
        {"nome", &TConverteCliente::Setnome, &Registro::nome, "JO\"A\"O", "JOAO"},
        {"nomefantasia", &TConverteCliente::Setnomefantasia, &Registro::nomefantasia, sessenta, sessenta.substr(0, 50)},
        {"endereco", &TConverteCliente::Setendereco, &Registro::endereco, " RUA A, 10 ", "RUA A, 10"},
        {"enderecoent", &TConverteCliente::Setenderecoent, &Registro::enderecoent, sessenta + "X", sessenta},
        {"enderecocob", &TConverteCliente::Setenderecocob, &Registro::enderecocob, "\tRUA B\"", "RUA B"},
        {"bairro", &TConverteCliente::Setbairro, &Registro::bairro, "  CENTRO ", "  CENTRO "},
        {"bairroent", &TConverteCliente::Setbairroent, &Registro::bairroent, " " + sessenta, " " + sessenta.substr(0, 29)},
        {"bairrocob", &TConverteCliente::Setbairrocob, &Registro::bairrocob, "  CENTRO ", "CENTRO"},
        {"codcidade", &TConverteCliente::Setcodcidade, &Registro::codcidade, "", ""},
        {"codcidade", &TConverteCliente::Setcodcidade, &Registro::codcidade, "7", "00007"},
        {"codcidade", &TConverteCliente::Setcodcidade, &Registro::codcidade, "123456", "12345"},
        {"codcidadeent", &TConverteCliente::Setcodcidadeent, &Registro::codcidadeent, "", ""},
        {"codcidadeent", &TConverteCliente::Setcodcidadeent, &Registro::codcidadeent, "42", "00042"},
        {"codcidadecob", &TConverteCliente::Setcodcidadecob, &Registro::codcidadecob, "\"\"", ""},
        {"codcidadecob", &TConverteCliente::Setcodcidadecob, &Registro::codcidadecob, "00003", "00003"},
        {"estado", &TConverteCliente::Setestado, &Registro::estado, " mg", " m"},
        {"estadoent", &TConverteCliente::Setestadoent, &Registro::estadoent, " mg", "mg"},
        {"estadocob", &TConverteCliente::Setestadocob, &Registro::estadocob, "MGX", "MG"},
        {"cep", &TConverteCliente::Setcep, &Registro::cep, "30.130-000", "30130000"},
        {"cepent", &TConverteCliente::Setcepent, &Registro::cepent, "301300001", "30130000"},
        {"cepcob", &TConverteCliente::Setcepcob, &Registro::cepcob, "CEP 30\"1", "301"},
        {"cgccpf", &TConverteCliente::Setcgccpf, &Registro::cgccpf, "12.345.678/0001-90", "12345678000190"},
        {"cgccpf", &TConverteCliente::Setcgccpf, &Registro::cgccpf, "1234567890123456789012", "123456789012345678"},
        {"inscest", &TConverteCliente::Setinscest, &Registro::inscest, "isento", "ISENTO"},
        {"inscest", &TConverteCliente::Setinscest, &Registro::inscest, "ISENTA", ""},
        {"inscest", &TConverteCliente::Setinscest, &Registro::inscest, "062.307.904/0081", "0623079040081"},
        {"pessoa_fj", &TConverteCliente::Setpessoa_fj, &Registro::pessoa_fj, "Juridica", "J"},
        {"pessoa_fj", &TConverteCliente::Setpessoa_fj, &Registro::pessoa_fj, "", ""},
        {"fone", &TConverteCliente::Setfone, &Registro::fone, "33334444", "  33334444"},
        {"fone", &TConverteCliente::Setfone, &Registro::fone, "3133334444", "3133334444"},
        // Neither trimmed nor reduced: eight characters of any kind get the blanks.
        {"fone", &TConverteCliente::Setfone, &Registro::fone, " 3333-44", "   3333-44"},
        {"fone", &TConverteCliente::Setfone, &Registro::fone, "\"33334444\"", "  33334444"},
        {"fone", &TConverteCliente::Setfone, &Registro::fone, "01234567890123456789", "012345678901234"},
        {"fax", &TConverteCliente::Setfax, &Registro::fax, "33334444", "33334444"},
        {"fax", &TConverteCliente::Setfax, &Registro::fax, " (31) 3333-4444 ", "3133334444"},
        {"celular", &TConverteCliente::Setcelular, &Registro::celular, "99998888", "99998888"},
        {"celular", &TConverteCliente::Setcelular, &Registro::celular, "0123456789 0123456789", "0123456789 012345678"},
        {"prefixcelular", &TConverteCliente::Setprefixcelular, &Registro::prefixcelular, "031 9", "031 "},
        {"email", &TConverteCliente::Setemail, &Registro::email, " a@b.com.br ", "a@b.com.br"},
        {"homepage", &TConverteCliente::Sethomepage, &Registro::homepage, " " + sessenta, sessenta.substr(0, 30)},
        {"Ativo", &TConverteCliente::SetAtivo, &Registro::Ativo, "Sim", "S"},
        {"Ativo", &TConverteCliente::SetAtivo, &Registro::Ativo, "", ""},
        {"CliBloqueado", &TConverteCliente::SetCliBloqueado, &Registro::CliBloqueado, "\"Não", "N"},
        {"TipoCliente", &TConverteCliente::SetTipoCliente, &Registro::TipoCliente, "Varejo", "V"},
        {"observacao", &TConverteCliente::Setobservacao, &Registro::observacao, std::string(129, 'O'),
         std::string(100, 'O')},
        {"campolivre1", &TConverteCliente::Setcampolivre1, &Registro::campolivre1, sessenta, sessenta.substr(0, 20)},
        {"campolivre2", &TConverteCliente::Setcampolivre2, &Registro::campolivre2, " X ", " X "},
        {"campolivre3", &TConverteCliente::Setcampolivre3, &Registro::campolivre3, sessenta + "B", sessenta},
        {"campolivre4", &TConverteCliente::Setcampolivre4, &Registro::campolivre4, sessenta + "B", sessenta},
        {"campolivre5", &TConverteCliente::Setcampolivre5, &Registro::campolivre5, sessenta, sessenta.substr(0, 40)},
        {"campolivre10", &TConverteCliente::Setcampolivre10, &Registro::campolivre10, sessenta,
         sessenta.substr(0, 40)},
    };
    // The cases run in order on one writer, but each sets the field it checks, so earlier cases do
    // not change later outcomes.
    verificaSetters(cliente, casos);
}

// Slashes and dashes become dots, and text that cannot be read is kept. A bare number is read as a
// day count; the fraction after the regional comma does not move the day. An empty dt_nascimento
// stays empty, but an empty dt_cadastro becomes today, and so does the empty mask "  -   -".
TEST_F(TConverteClienteTest, DatasDiaPontoMesPontoAno)
{
    const std::string hojeComPontos = hojeNoPadrao("dd.mm.yyyy");
    const CasoSetter casos[] = {
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "", ""},
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "25/12/1980", "25.12.1980"},
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "25-12-1980", "25.12.1980"},
        // A day count comes back as DD/MM/YYYY and is turned to dots as well.
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "36526", "01.01.2000"},
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "29221,75", "01.01.1980"},
        // Unreadable text is kept; the date setters keep double quotes.
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "ABC", "ABC"},
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, " ", " "},
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "\"1\"", "\"1\""},
        {"dt_nascimento", &TConverteCliente::Setdt_nascimento, &Registro::dt_nascimento, "  -   -", hojeComPontos},
        {"dt_cadastro", &TConverteCliente::Setdt_cadastro, &Registro::dt_cadastro, "", hojeComPontos},
        {"dt_cadastro", &TConverteCliente::Setdt_cadastro, &Registro::dt_cadastro, "14/12/2024", "14.12.2024"},
        {"dt_cadastro", &TConverteCliente::Setdt_cadastro, &Registro::dt_cadastro, "14.12.2024", "14.12.2024"},
    };
    verificaSetters(cliente, casos);
}

TEST_F(TConverteClienteTest, DataDeHojeSaiDiaPrimeiroMesmoComFormatoRegionalMesPrimeiro)
{
    // The database reads these dates day first; a month-first regional format
    // must not turn today's date round.
    FixaFormatoRegional mesPrimeiro{"mm/dd/yyyy", '.'};
    // With the month-first format set after the writer exists, LimpaCampos still fills dt_cadastro
    // with today as day.month.year.
    cliente.LimpaCampos();
    EXPECT_EQ(cliente.Campos().dt_cadastro, hojeNoPadrao("dd.mm.yyyy"));
    cliente.Setdt_nascimento("12/25/1980"); // not today's: the separators only change
    EXPECT_EQ(cliente.Campos().dt_nascimento, "12.25.1980");
}

// The state of a new or just-reset writer: code of eight zeros, person F, active S, not blocked N,
// registration today, zero credit limit, and every other text field empty.
void esperaValoresIniciais(const Registro& campos)
{
    EXPECT_EQ(campos.codCliente, "00000000");
    EXPECT_EQ(campos.pessoa_fj, "F");
    EXPECT_EQ(campos.Ativo, "S");
    EXPECT_EQ(campos.CliBloqueado, "N");
    EXPECT_EQ(campos.dt_cadastro, hojeNoPadrao("dd.mm.yyyy"));
    EXPECT_EQ(campos.LimiteCredito, 0);
    for (const std::string* vazio :
         {&campos.codfornec, &campos.nome, &campos.contato, &campos.nomefantasia, &campos.endereco,
          &campos.enderecoent, &campos.enderecocob, &campos.bairro, &campos.bairroent, &campos.bairrocob,
          &campos.codcidade, &campos.codcidadeent, &campos.codcidadecob, &campos.estado, &campos.estadoent,
          &campos.estadocob, &campos.cep, &campos.cepent, &campos.cepcob, &campos.cgccpf, &campos.inscest,
          &campos.fone, &campos.fax, &campos.prefixcelular, &campos.celular, &campos.email, &campos.homepage,
          &campos.TipoCliente, &campos.dt_nascimento, &campos.dt_ultvenda, &campos.DT_ValCad, &campos.observacao,
          &campos.campolivre1, &campos.campolivre2, &campos.campolivre3, &campos.campolivre4, &campos.campolivre5,
          &campos.campolivre6, &campos.campolivre7, &campos.campolivre8, &campos.campolivre9,
          &campos.campolivre10, &campos.nomesocio, &campos.CodSegmento, &campos.CodClasCli,
          &campos.CodVendend1})
        EXPECT_EQ(*vazio, "");
}

// Gives a fixed customer in raw form (code "123", CEP with a dash, CPF with dots), so the stored
// columns show the setters' cleaning, e.g. CGCCPF "12345678909". Dates, Ativo and CliBloqueado are
// left to each test.
void preencheCliente(TConverteCliente& cliente)
{
    cliente.SetcodCliente("123");
    // The apostrophe checks that the name reaches the column unchanged through both insert and
    // update.
    cliente.Setnome("MARIA D'ÁVILA");
    cliente.Setnomefantasia("MARIA");
    cliente.Setendereco("RUA DAS FLORES, 10");
    cliente.Setbairro("CENTRO");
    cliente.Setcodcidade("4");
    cliente.Setestado("MG");
    cliente.Setcep("30130-000");
    cliente.Setcgccpf("123.456.789-09");
    cliente.Setinscest("isento");
    cliente.Setpessoa_fj("F");
    cliente.Setfone("33334444");
    cliente.Setfax("3133335555");
    cliente.Setcelular("31999998888");
    cliente.Setobservacao("CLIENTE ANTIGO");
    cliente.Setenderecocob("RUA DA COBRANÇA, 1");
    cliente.Setcodcidadeent("5");
    cliente.SetTipoCliente("V");
    cliente.Setcampolivre10("LIVRE 10");
}

// Ativo, CliBloqueado and both dates are moved away from their initial values, so the last check
// shows Grava restores them.
TEST_F(TConverteClienteTest, ComecaELimpaComOsValoresIniciais)
{
    esperaValoresIniciais(cliente.Campos());
    preencheCliente(cliente);
    cliente.SetAtivo("N");
    cliente.SetCliBloqueado("S");
    cliente.Setdt_nascimento("01/02/1970");
    cliente.Setdt_cadastro("03/04/2005");
    EXPECT_TRUE(cliente.Grava(TConverteCliente::gravaInsere));
    esperaValoresIniciais(cliente.Campos());
}

TEST_F(TConverteClienteTest, InsereOClienteComTodasAsColunas)
{
    preencheCliente(cliente);
    cliente.Setdt_nascimento("25/12/1980");
    EXPECT_TRUE(cliente.Grava(TConverteCliente::gravaInsere));
    // Commits, so the reads below see the row as it was stored.
    conexao.transacao().confirma();

    // Columns preencheCliente leaves alone show what the insert writes on its own. CODFORNEC and
    // NOMESOCIO get empty text, the credit limit 0.00, and MALADIRETAELETR and PROTESTARCLIENTE
    // get N. DT_ULTVENDA and DT_VALCAD get NULL, and EMAIL gets an empty value, not NULL. Dates
    // read back in ISO form: 25/12/1980 is held as 25.12.1980 and stored as 1980-12-25.
    const struct {
        const char* coluna;
        std::string esperado;
    } colunas[] = {
        {"NOME", "MARIA D'ÁVILA"},   {"NOMEFANTASIA", "MARIA"},
        {"ENDERECO", "RUA DAS FLORES, 10"}, {"BAIRRO", "CENTRO"},
        {"CODCIDADE", "00004"},       {"ESTADO", "MG"},
        {"CEP", "30130000"},          {"CGCCPF", "12345678909"},
        {"INSCEST", "ISENTO"},        {"PESSOA_FJ", "F"},
        {"FONE", "  33334444"},       {"FAX", "3133335555"},
        {"CELULAR", "31999998888"},   {"OBSERVACAO", "CLIENTE ANTIGO"},
        {"ENDERECOCOB", "RUA DA COBRANÇA, 1"}, {"CODCIDADEENT", "00005"},
        {"CAMPOLIVRE10", "LIVRE 10"}, {"CAMPOLIVRE1", ""},
        {"CODFORNEC", ""},            {"NOMESOCIO", ""},
        {"LIMITECREDITO", "0.00"},    {"DT_NASCIMENTO", "1980-12-25"},
        {"DT_CADASTRO", hojeNoPadrao("yyyy-mm-dd")}, {"ATIVO", "S"},
        {"CLIBLOQUEADO", "N"},        {"TIPOCLIENTE", "V"},
        {"MALADIRETAELETR", "N"},     {"PROTESTARCLIENTE", "N"},
        {"coalesce(DT_ULTVENDA, 'nula')", "nula"}, {"coalesce(DT_VALCAD, 'nula')", "nula"},
        {"coalesce(EMAIL, 'nulo')", ""},
    };
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(coluna(c.coluna), c.esperado);
    }
}

TEST_F(TConverteClienteTest, ColunaDeDataVaziaFicaForaDaInsercao)
{
    // With defaults on the date columns, a column the insert leaves out shows
    // the default, and one the insert names shows the bound date.
    conexao.transacao().cancela();
    // The defaults are set with no transaction open: the fixture's transaction was cancelled just
    // above, and a fresh one is started once all four are in place.
    for (const char* data : {"DT_NASCIMENTO", "DT_ULTVENDA", "DT_CADASTRO", "DT_VALCAD"})
        executaSql(std::string("alter table CLIENTE alter ") + data + " set default '2001-01-01'");
    conexao.transacao().inicia();

    // Customer 1 keeps the initial values. Its empty dt_nascimento is left out of the insert, so
    // the default shows, while dt_cadastro holds today and is written. Customer 2 sets both dates
    // and so overrides both defaults.
    cliente.SetcodCliente("1");
    ASSERT_TRUE(cliente.Grava(TConverteCliente::gravaInsere));
    cliente.SetcodCliente("2");
    cliente.Setdt_nascimento("02/03/1990");
    cliente.Setdt_cadastro("04/05/2006");
    ASSERT_TRUE(cliente.Grava(TConverteCliente::gravaInsere));

    const std::string hojeIso = hojeNoPadrao("yyyy-mm-dd");
    EXPECT_EQ(coluna("DT_NASCIMENTO", "00000001"), "2001-01-01");
    EXPECT_EQ(coluna("DT_CADASTRO", "00000001"), hojeIso);
    EXPECT_EQ(coluna("DT_NASCIMENTO", "00000002"), "1990-03-02");
    EXPECT_EQ(coluna("DT_CADASTRO", "00000002"), "2006-05-04");
    // No setter ever fills DT_ULTVENDA or DT_VALCAD, so both rows take the default for them.
    for (const char* codigo : {"00000001", "00000002"}) {
        EXPECT_EQ(coluna("DT_ULTVENDA", codigo), "2001-01-01");
        EXPECT_EQ(coluna("DT_VALCAD", codigo), "2001-01-01");
    }
}

TEST_F(TConverteClienteTest, AlteracaoSobrescreveOClienteDoMesmoCodigo)
{
    // The old row differs from the writer's values in every column checked below, so each check
    // shows the update wrote it.
    executaSql("insert into CLIENTE (CODCLIENTE, NOME, FONE, CLIBLOQUEADO, ATIVO, DT_NASCIMENTO, DT_ULTVENDA, "
               "DT_VALCAD, MALADIRETAELETR, PROTESTARCLIENTE) values ('00000123', 'ANTIGO', '999', 'S', 'N', "
               "'1970-01-01', '2020-01-01', '2021-01-01', 'S', 'S')");
    executaSql("insert into CLIENTE (CODCLIENTE, NOME) values ('00000124', 'OUTRO')");

    preencheCliente(cliente);
    cliente.SetCliBloqueado("S"); // the update writes "N" whatever this holds
    cliente.Setdt_nascimento("25/12/1980");
    // gravaAltera selects the update, which matches the row by code and, like the insert, resets
    // the fields on success.
    EXPECT_TRUE(cliente.Grava(TConverteCliente::gravaAltera));
    esperaValoresIniciais(cliente.Campos());

    EXPECT_EQ(contaLinhas("CLIENTE"), 2);
    EXPECT_EQ(coluna("NOME"), "MARIA D'ÁVILA");
    EXPECT_EQ(coluna("FONE"), "  33334444");
    EXPECT_EQ(coluna("CODCIDADE"), "00004");
    // CLIBLOQUEADO comes back N whatever the setter held, and ATIVO comes back S from its initial
    // value. MALADIRETAELETR and PROTESTARCLIENTE return to N although no setter touched them.
    EXPECT_EQ(coluna("CLIBLOQUEADO"), "N");
    EXPECT_EQ(coluna("ATIVO"), "S");
    EXPECT_EQ(coluna("TIPOCLIENTE"), "V");
    EXPECT_EQ(coluna("MALADIRETAELETR"), "N");
    EXPECT_EQ(coluna("PROTESTARCLIENTE"), "N");
    EXPECT_EQ(coluna("DT_NASCIMENTO"), "1980-12-25");
    EXPECT_EQ(coluna("DT_CADASTRO"), hojeNoPadrao("yyyy-mm-dd"));
    // Empty dates are set to NULL by the update.
    EXPECT_EQ(coluna("coalesce(DT_ULTVENDA, 'nula')"), "nula");
    EXPECT_EQ(coluna("coalesce(DT_VALCAD, 'nula')"), "nula");
    EXPECT_EQ(coluna("LIMITECREDITO"), "0.00");
    EXPECT_EQ(coluna("NOME", "00000124"), "OUTRO");

    // The same writer inserts again right after an update.
    cliente.SetcodCliente("125");
    // Code 125 is new, so this insert does not clash with the updated customer 123.
    EXPECT_TRUE(cliente.Grava(TConverteCliente::gravaInsere));
    EXPECT_EQ(contaLinhas("CLIENTE"), 3);
}

// A database failure comes out of Grava as ErroBanco, and no reset follows: the fields stay as
// set.
TEST_F(TConverteClienteTest, FalhaDoBancoPassaAdianteEGuardaOCliente)
{
    cliente.SetcodCliente("7");
    // Code 00000007 now exists, so the next insert with the same code collides.
    ASSERT_TRUE(cliente.Grava(TConverteCliente::gravaInsere));

    // A duplicate code, and then a date text the database cannot read.
    cliente.SetcodCliente("7");
    cliente.Setnome("REPETIDO");
    EXPECT_THROW(cliente.Grava(TConverteCliente::gravaInsere), ErroBanco);
    EXPECT_EQ(cliente.Campos().codCliente, "00000007");
    EXPECT_EQ(cliente.Campos().nome, "REPETIDO");

    cliente.SetcodCliente("8");
    // The setter keeps "ABC" unchanged, and writing it fails with ErroBanco.
    cliente.Setdt_nascimento("ABC");
    EXPECT_THROW(cliente.Grava(TConverteCliente::gravaInsere), ErroBanco);
    EXPECT_EQ(cliente.Campos().codCliente, "00000008");
    EXPECT_EQ(cliente.Campos().dt_nascimento, "ABC");

    // A day that does not exist fails the same way on the update path.
    cliente.Setdt_nascimento("31/02/1980");
    EXPECT_THROW(cliente.Grava(TConverteCliente::gravaAltera), ErroBanco);
    EXPECT_EQ(cliente.Campos().codCliente, "00000008");

    // A mode that is neither constant is refused with std::invalid_argument, and the fields still
    // stand.
    EXPECT_THROW(cliente.Grava(3), std::invalid_argument);
    EXPECT_EQ(cliente.Campos().codCliente, "00000008");
}

} // namespace
