/*
 * Tests how Consulta binds parameters and reads results, on a table T of its own with text,
 * double, numeric, date and timestamp columns. The tests cover text bytes kept as given, numbers
 * unaffected by the process locale, day-first date texts, NULL only from setNulo, how parameters
 * are found, error messages, reading several rows, and reuse of prepared statements. SetUp creates
 * T and starts a transaction, and TearDown cancels it when it is still running, so no test's rows
 * reach the next test. The helper le reads one expression of one row back as text through a
 * separate Consulta.
 */
#include "BancoTeste.h"

#include "banco/Consulta.h"
#include "banco/ErroBanco.h"

#include <clocale>
#include <locale>
#include <string>

namespace {

/// Tests on a table of their own, so that they do not depend on the sample schema.
class ConsultaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        executaSql("create table T (ID integer not null primary key, TXT varchar(300), NUM double precision, "
                   "VAL numeric(15,4), DIA date, MOMENTO timestamp)");
        conexao.transacao().inicia();
    }

    void TearDown() override
    {
        if (conexao.transacao().emAndamento())
            conexao.transacao().cancela();
    }

    /// Reads back one column of row ID as the server renders it in text.
    std::string le(int id, const std::string& expressao)
    {
        Consulta consulta(conexao);
        consulta.setSQL("select " + expressao + " as V from T where ID = :ID");
        consulta.setInteiro("ID", id);
        consulta.abre();
        // A missing row gives "<sem linha>", which matches no value stored in these tests, so the
        // comparison fails with readable text instead of reading from an empty result.
        return consulta.vazia() ? std::string("<sem linha>") : consulta.campo("V");
    }
};

/// A comma-decimal C++ locale: what a Brazilian operator's settings look like.
struct VirgulaDecimal : std::numpunct<char> {
    // Comma as the decimal point and dot as the thousands separator, so 12.5 printed through this
    // facet would read 12,5.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST_F(ConsultaTest, TextoChegaIntactoEmTodosOsBytes)
{
    // Every byte from 0x20 to 0xFF, 224 in all, in a single value.
    std::string todos;
    for (int c = 0x20; c <= 0xFF; ++c)
        todos.push_back(static_cast<char>(c));
    const struct {
        const char* nome;
        std::string valor;
    } casos[] = {
        {"vazio continua vazio, nunca NULL", ""},
        {"apóstrofo e aspas", "D'AGUA \"GRANDE\""},
        {"todos os bytes de 0x20 a 0xFF", todos},
        {"brancos nas pontas", "  A  "},
    };
    int id = 0;
    Consulta insere(conexao);
    insere.setSQL("insert into T (ID, TXT) values (:ID, :TXT)");
    for (const auto& caso : casos) {
        insere.setInteiro("ID", ++id);
        insere.setTexto("TXT", caso.valor);
        insere.executa();
        EXPECT_EQ(le(id, "TXT"), caso.valor) << caso.nome;
        // Every case, the empty one included, must be stored as a value and not as NULL.
        EXPECT_EQ(le(id, "iif(TXT is null, 'NULL', 'VALOR')"), "VALOR") << caso.nome;
    }
}

TEST_F(ConsultaTest, NumerosChegamComoNumerosMesmoComVirgulaDecimal)
{
    // Both the C++ global locale and the C LC_NUMERIC are switched to comma-decimal ones, and the
    // previous settings are kept so they can be restored after the inserts.
    const std::locale anterior = std::locale::global(std::locale(std::locale::classic(), new VirgulaDecimal));
    const std::string anteriorC = std::setlocale(LC_NUMERIC, nullptr);
    // The first of these C locales that the system has is used. When none exists, LC_NUMERIC stays
    // as it was and only the C++ locale differs.
    for (const char* nome : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, nome))
            break;

    Consulta insere(conexao);
    // :N appears twice, so one setNumero fills both NUM and VAL.
    insere.setSQL("insert into T (ID, NUM, VAL) values (:ID, :N, :N)");
    insere.setInteiro("ID", 1);
    insere.setNumero("N", 12.5);
    insere.executa();
    insere.setInteiro("ID", 2);
    insere.setNumero("N", 1234.5678);
    insere.executa();
    // Text bound to a numeric parameter is converted by the server.
    insere.setInteiro("ID", 3);
    insere.setTexto("N", "7.25");
    insere.executa();

    // The settings are restored before reading back, so only the binding ran under the
    // comma-decimal settings.
    std::setlocale(LC_NUMERIC, anteriorC.c_str());
    std::locale::global(anterior);

    // VAL is numeric(15,4), so 12.5 reads back with four decimals as 12.5000.
    EXPECT_EQ(le(1, "cast(VAL as varchar(20))"), "12.5000");
    EXPECT_EQ(le(1, "iif(NUM = 12.5, 'S', 'N')"), "S");
    EXPECT_EQ(le(2, "cast(VAL as varchar(20))"), "1234.5678");
    EXPECT_EQ(le(2, "iif(NUM = 1234.5678, 'S', 'N')"), "S");
    EXPECT_EQ(le(3, "cast(VAL as varchar(20))"), "7.2500");
}

TEST_F(ConsultaTest, DatasEmTextoSaoLidasComDiaPrimeiro)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"14/12/2024", "2024-12-14"},
        {"14.12.2024", "2024-12-14"},
        {"01/02/2024", "2024-02-01"},  // never read month first
        {"1.2.2024", "2024-02-01"},
        {"29/02/2000", "2000-02-29"},
    };
    int id = 0;
    Consulta insere(conexao);
    // :DIA fills both the date column and the timestamp column, so each text is checked against
    // both types.
    insere.setSQL("insert into T (ID, DIA, MOMENTO) values (:ID, :DIA, :DIA)");
    for (const auto& caso : casos) {
        insere.setInteiro("ID", ++id);
        insere.setTexto("DIA", caso.texto);
        insere.executa();
        // Casting to varchar gives year-month-day, so 14/12/2024 must read 2024-12-14 and
        // 01/02/2024 must read 2024-02-01.
        EXPECT_EQ(le(id, "cast(DIA as varchar(10))"), caso.esperado) << caso.texto;
        EXPECT_EQ(le(id, "cast(cast(MOMENTO as date) as varchar(10))"), caso.esperado) << caso.texto;
    }

    insere.setInteiro("ID", 99);
    // setData binds a date directly as year, month and day, so 2023, 7, 9 reads back as
    // 2023-07-09.
    insere.setData("DIA", Data{2023, 7, 9});
    insere.executa();
    EXPECT_EQ(le(99, "cast(DIA as varchar(10))"), "2023-07-09");
}

TEST_F(ConsultaTest, TextoQueNaoEDataFalhaComMensagemClara)
{
    Consulta insere(conexao);
    insere.setSQL("insert into T (ID, DIA) values (1, :DIA)");
    // 31 February does not exist, so the server refuses it, and the message must quote the text.
    insere.setTexto("DIA", "31/02/2024");
    try {
        insere.executa();
        FAIL() << "uma data inexistente foi aceita";
    } catch (const ErroBanco& erro) {
        EXPECT_NE(std::string(erro.what()).find("31/02/2024"), std::string::npos) << erro.what();
    }
    insere.setTexto("DIA", "ABC");
    EXPECT_THROW(insere.executa(), ErroBanco);
    // Both inserts failed, so T has no rows.
    EXPECT_EQ(contaLinhas("T"), 0);
}

TEST_F(ConsultaTest, NuloSoQuandoPedido)
{
    Consulta insere(conexao);
    insere.setSQL("insert into T (ID, TXT, NUM, DIA) values (:ID, :TXT, :NUM, :DIA)");
    insere.setInteiro("ID", 1);
    insere.setNulo("TXT");
    insere.setNulo("NUM");
    insere.setNulo("DIA");
    insere.executa();
    // All three columns come back NULL, each through its own setNulo call.
    EXPECT_EQ(le(1, "iif(TXT is null and NUM is null and DIA is null, 'NULOS', 'X')"), "NULOS");
}

TEST_F(ConsultaTest, ParametroRepetidoEAspasNaoSaoParametros)
{
    Consulta consulta(conexao);
    // :NAO inside single quotes is literal text and "T"."ID" inside double quotes is a name, so
    // neither is a parameter, and binding NAO throws.
    consulta.setSQL("insert into T (ID, TXT, NUM) values (:ID, ':NAO' || :X || \"T\".\"ID\", :ID)");
    EXPECT_THROW(consulta.setTexto("NAO", "x"), ErroBanco);
    // :ID appears twice and one call fills both places. The :COMENTARIO after -- is inside a
    // comment and is not a parameter.
    consulta.setSQL("insert into T (ID, TXT, NUM) values (:ID, ':NAO' || :X, :ID) -- :COMENTARIO");
    consulta.setInteiro("id", 5);  // names are not case-sensitive
    consulta.setTexto("X", "!");
    consulta.executa();
    // TXT joins the literal ':NAO' with X, and NUM holds the same ID 5 that was used as the key.
    EXPECT_EQ(le(5, "TXT || '|' || cast(NUM as integer)"), ":NAO!|5");
}

TEST_F(ConsultaTest, NomesDesconhecidosEValoresFaltandoSaoErrosClaros)
{
    Consulta consulta(conexao);
    consulta.setSQL("insert into T (ID, TXT) values (:ID, :TXT)");
    // An unknown name is refused when it is set, before anything runs.
    EXPECT_THROW(consulta.setTexto("OUTRO", "x"), ErroBanco);
    consulta.setInteiro("ID", 1);
    try {
        consulta.executa();
        FAIL() << "executou sem valor para TXT";
    } catch (const ErroBanco& erro) {
        // Running with TXT never set fails, and the message names the missing parameter.
        EXPECT_NE(std::string(erro.what()).find("TXT"), std::string::npos) << erro.what();
    }

    consulta.setSQL("select ID from T");
    consulta.abre();
    EXPECT_TRUE(consulta.vazia());
    // Asking for a column that the result lacks throws, even when the result is empty.
    EXPECT_THROW(consulta.campo("NAO_EXISTE"), ErroBanco);
}

TEST_F(ConsultaTest, ErroRecusadoTrazMensagemDoServidor)
{
    Consulta consulta(conexao);
    consulta.setSQL("insert into T (ID) values (:ID)");
    consulta.setInteiro("ID", 1);
    consulta.executa();
    try {
        // Running again with the same ID 1 breaks the primary key.
        consulta.executa();
        FAIL() << "chave repetida aceita";
    } catch (const ErroBanco& erro) {
        const std::string texto = erro.what();
        // The message carries the server's text and the table name in quotes, and the error code
        // is nonzero.
        EXPECT_NE(texto.find("violation of PRIMARY or UNIQUE KEY constraint"), std::string::npos) << texto;
        EXPECT_NE(texto.find("\"T\""), std::string::npos) << texto;
        EXPECT_NE(erro.codigo(), 0);
    }
    consulta.setSQL("select NAO_EXISTE from T");
    try {
        consulta.abre();
        FAIL();
    } catch (const ErroBanco& erro) {
        // The unknown column is refused at abre, and the message names it.
        EXPECT_NE(std::string(erro.what()).find("NAO_EXISTE"), std::string::npos) << erro.what();
    }
}

TEST_F(ConsultaTest, LeituraDeVariasLinhas)
{
    Consulta consulta(conexao);
    consulta.setSQL("insert into T (ID, TXT) values (:ID, :TXT)");
    for (int id = 1; id <= 3; ++id) {
        consulta.setInteiro("ID", id);
        consulta.setTexto("TXT", std::string(static_cast<std::size_t>(id), 'x'));
        consulta.executa();
    }
    consulta.setSQL("select TXT, ID from T order by ID");
    consulta.abre();
    std::string lido;
    // vazia is false while a row is current and proxima moves to the next row, so the loop reads
    // the rows in order until it passes the last.
    for (; !consulta.vazia(); consulta.proxima())
        lido += consulta.campo("id") + "=" + consulta.campo("TXT") + ";";
    EXPECT_EQ(lido, "1=x;2=xx;3=xxx;");
    consulta.fecha();
    EXPECT_FALSE(consulta.aberta());
}

/// Prepared statements of this attachment whose text is the given one, as
/// the server's monitoring tables see them.
int preparadosCom(Conexao& conexao, const std::string& texto)
{
    // The monitoring tables are read as a snapshot held for the whole transaction, so committing
    // and starting again shows the current statements. This also commits the rows the test has
    // inserted so far.
    conexao.transacao().confirma();  // a new snapshot of the monitoring tables
    conexao.transacao().inicia();
    Consulta monitor(conexao);
    monitor.setSQL("select count(*) as N from MON$STATEMENTS where MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                   "and MON$SQL_TEXT = :TEXTO");
    monitor.setTexto("TEXTO", texto);
    monitor.abre();
    return std::stoi(monitor.campo("N"));
}

TEST_F(ConsultaTest, TextoRepetidoNaoEPreparadoDeNovo)
{
    Consulta consulta(conexao);
    const std::string insere = "insert into T (ID) values (:ID)";
    const std::string seleciona = "select ID from T where ID = :ID";
    for (int id = 1; id <= 3; ++id) {
        consulta.setSQL(insere);
        consulta.setInteiro("ID", id);
        consulta.executa();
        consulta.setSQL(seleciona);
        consulta.setInteiro("ID", id);
        consulta.abre();
        EXPECT_FALSE(consulta.vazia());
    }
    // The server holds each text with ? for its parameter. Each of the two texts was prepared
    // once, although setSQL switched between them six times.
    EXPECT_EQ(preparadosCom(conexao, "insert into T (ID) values (?)"), 1);
    EXPECT_EQ(preparadosCom(conexao, "select ID from T where ID = ?"), 1);
    // Still usable after the commits made to read the monitoring tables.
    consulta.setSQL(insere);
    consulta.setInteiro("ID", 4);
    consulta.executa();
    // The three rows committed inside preparadosCom plus the new one make four.
    EXPECT_EQ(contaLinhas("T"), 4);
}

}  // namespace
