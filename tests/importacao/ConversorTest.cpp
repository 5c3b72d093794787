// The run frame against a real database: the transaction helpers, the
// clearing of tables, the run wrappers and the common frame of the readers,
// driven by a small reader of cities and watched through a recording operator.

#include "BancoTeste.h"
#include "OperadorGravador.h"

#include "banco/Consulta.h"
#include "importacao/CamposTexto.h"
#include "importacao/Conversor.h"
#include "importacao/LeitorLinhas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Every run failure begins with this text. A failure raised inside the reader carries it twice,
// each copy followed by CR.
const std::string prefixo = "Houve um erro ao realizar a conversão, motivo: ";
const std::string statusTeste = "Convertendo cidades...";
const std::string sucessoTeste = "Conversão de Cidades concluída com sucesso!";

/// Writes each line as a city: its code in columns 1 to 5, its name from
/// column 6. A line named ERRO makes the reader itself fail, as a reader does
/// on a field that must be a number and is not.
class LeitorCidades : public LeitorLinhas {
public:
    // The insert is prepared once on the run's connection; each line only rebinds its two
    // parameters and executes it.
    explicit LeitorCidades(Conexao& banco) : insere_(banco)
    {
        insere_.setSQL("insert into CIDADES (CODCIDADE, CIDADE) values (:COD, :NOME)");
    }

    void trataLinha(std::string_view linha) override
    {
        // The code is kept in a member so that mostraRegistro can show the line being converted
        // when a failure occurs. Before any line is read it is empty, which gives "Cidade: ".
        codigo_ = std::string(Campo(linha, 1, 5));
        const std::string nome = TiraEspacos(Campo(linha, 6, 40));
        // The reader throws before binding, so a refused line writes nothing of its own.
        if (nome == "ERRO")
            throw std::runtime_error("Valor inválido no campo de nome.");
        insere_.setTexto("COD", codigo_);
        insere_.setTexto("NOME", nome);
        insere_.executa();
    }

    void mostraRegistro(Operador& operador) override { operador.mensagem("Cidade: " + codigo_); }

    std::string textoSucesso() const override { return sucessoTeste; }

private:
    Consulta insere_;
    std::string codigo_;
};

// The gauge advances once per line that was converted.
std::vector<Evento> avancos(int quantos)
{
    return std::vector<Evento>(static_cast<std::size_t>(quantos), Evento::barraAvanca());
}

// The left operand is taken by value, so concatenating expected event lists does not alter either
// argument.
std::vector<Evento> operator+(std::vector<Evento> a, const std::vector<Evento>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Events of a run up to the gauge being sized for `linhas` lines.
std::vector<Evento> inicioDaLeitura(int linhas)
{
    // A run shows its status, lets the window process events, resets the gauge to 0 and then sizes
    // it to the line count.
    return {Evento::status(statusTeste), Evento::processa(), Evento::barraPosicao(0), Evento::barraMaximo(linhas)};
}

std::vector<Evento> fimComSucesso()
{
    // The status is cleared with a single blank before the success box, and the gauge is reset
    // afterwards.
    return {Evento::status(" "), Evento::processa(), Evento::informacao(sucessoTeste), Evento::barraPosicao(0)};
}

class ConversorTest : public TesteComBanco {
protected:
    // The operator is declared before the converter, so it already exists when the converter is
    // built with a reference to it.
    ConversorTest() : conversor(operador)
    {
        // The export is named with the .TXT extension. The destructor removes it and ignores the
        // error when a test already removed it or never wrote it.
        exportacao = BancoTeste::caminhoNovo("exportacao").replace_extension(".TXT");
    }

    ~ConversorTest() override
    {
        std::error_code ignorado;
        fs::remove(exportacao, ignorado);
    }

    /// Opens the database as the operator's choice does, starting the
    /// transaction the run takes over; called once the test's rows are in.
    void escolheBanco()
    {
        // Disconnecting first lets the looped cases choose the database again for each case, once
        // that case's rows are in.
        conversor.desconectaBanco();
        conversor.conectaBanco(banco.caminho());
    }

    /// Writes the export and opens it, as choosing the file does.
    void escolheExportacao(const std::string& conteudo)
    {
        // Written in binary so line endings reach the reader exactly as given, whether CR LF, bare
        // LF or none at the end.
        std::ofstream(exportacao, std::ios::binary) << conteudo;
        conversor.arquivo().abre(exportacao);
    }

    /// A run of the test reader through the wrappers' common steps.
    void converteCidades()
    {
        // The run clears CIDADES, shows the status and executes the body. The reader is built
        // inside the body so it works on the run's own connection.
        conversor.executaConversao({"CIDADES"}, statusTeste, [this] {
            LeitorCidades leitor(conversor.dbResult());
            conversor.executaLeitor(leitor);
        });
    }

    /// The message of the error `acao` raises; a test failure when it raises none.
    template <typename Acao>
    std::string falhaDe(Acao acao)
    {
        try {
            // Only std::runtime_error is caught; any other exception escapes and fails the test on
            // its own.
            acao();
        } catch (const std::runtime_error& erro) {
            return erro.what();
        }
        ADD_FAILURE() << "nenhum erro foi lançado";
        return {};
    }

    /// Rows of a table as the run's own transaction sees them.
    int contaNaConversao(const std::string& tabela)
    {
        // Queried through the converter's connection, so the run's uncommitted deletes are visible
        // here, unlike in contaLinhas.
        Consulta consulta(conversor.dbResult());
        consulta.setSQL("select count(*) from " + tabela);
        consulta.abre();
        return std::stoi(consulta.campoNaPosicao(0));
    }

    std::string codigosDasCidades()
    {
        // The subquery fixes the order, so the list compares as a single string such as
        // "00001,00002,00003".
        return valorSql("select list(CODCIDADE, ',') from (select CODCIDADE from CIDADES order by CODCIDADE)");
    }

    OperadorGravador operador;
    Conversor conversor;
    fs::path exportacao;
};

TEST_F(ConversorTest, TransactionHelpersMayBeCalledTwiceAndCommitOrRollBack)
{
    escolheBanco();
    // Kept as a reference so the same transaction object can be observed after each helper call.
    Transacao& transacao = conversor.dbResult().transacao();
    ASSERT_TRUE(transacao.emAndamento()) << "choosing the database starts the transaction";
    // A second start while one is already running must be accepted without error.
    conversor.IniciaTransacao();
    conversor.IniciaTransacao();
    Consulta consulta(conversor.dbResult());
    consulta.setSQL("insert into UNIDADES (UNIDADE) values ('CX')");
    consulta.executa();
    conversor.ConfirmaTransacao();
    // A second commit with nothing running must also be accepted.
    conversor.ConfirmaTransacao();
    EXPECT_FALSE(transacao.emAndamento());
    // contaLinhas reads through the test's own connection, so it sees only what was committed.
    EXPECT_EQ(contaLinhas("UNIDADES"), 1);

    // Cancelling with no transaction running is accepted, and the start that follows opens a fresh
    // one.
    conversor.CancelaTransacao();
    conversor.IniciaTransacao();
    consulta.setSQL("insert into UNIDADES (UNIDADE) values ('PC')");
    consulta.executa();
    conversor.CancelaTransacao();
    conversor.CancelaTransacao();
    EXPECT_FALSE(transacao.emAndamento());
    // Still 1: the PC row was rolled back, and the extra cancel did no harm.
    EXPECT_EQ(contaLinhas("UNIDADES"), 1);
}

TEST_F(ConversorTest, SuccessfulRunReplacesTheRowsAndShowsItsSteps)
{
    // This row exists before the run and must vanish, which shows the run clears the table before
    // loading.
    executaSql("insert into CIDADES (CODCIDADE, CIDADE) values ('99999', 'VELHA')");
    escolheBanco();
    // One line ends in CR LF, one in LF and the last in nothing; all three are read as lines.
    escolheExportacao("00001SAO  PAULO\r\n00002RIO\n00003BELO HORIZONTE");

    converteCidades();

    EXPECT_EQ(operador.eventos(), inicioDaLeitura(3) + avancos(3) + fimComSucesso());
    EXPECT_FALSE(conversor.dbResult().transacao().emAndamento());
    EXPECT_EQ(codigosDasCidades(), "00001,00002,00003");
    // The stored name comes from "SAO  PAULO", with its double blank collapsed by TiraEspacos.
    EXPECT_EQ(valorSql("select CIDADE from CIDADES where CODCIDADE = '00001'"), "SAO PAULO");
}

TEST_F(ConversorTest, EmptyFileClearsTheTableAndSucceeds)
{
    executaSql("insert into CIDADES (CODCIDADE, CIDADE) values ('99999', 'VELHA')");
    escolheBanco();
    escolheExportacao("");

    converteCidades();

    // With zero lines the gauge is sized to 0 and never advances, yet the run still ends with
    // success.
    EXPECT_EQ(operador.eventos(), inicioDaLeitura(0) + fimComSucesso());
    EXPECT_FALSE(conversor.dbResult().transacao().emAndamento());
    EXPECT_EQ(contaLinhas("CIDADES"), 0);
}

// Five-digit zero-padded codes. For example, i = 1000 gives "01000", followed by ERRO when it is
// the failing line, then CR LF.
std::string linhasNumeradas(int quantas, int linhaComErro)
{
    std::string texto;
    for (int i = 1; i <= quantas; ++i) {
        std::string codigo = std::to_string(i);
        texto += std::string(5 - codigo.size(), '0') + codigo + (i == linhaComErro ? "ERRO" : "CIDADE") + "\r\n";
    }
    return texto;
}

TEST_F(ConversorTest, FailureAtLineNUndoesTheWholeRunAndShowsTheRecordThenThePrefixTwice)
{
    struct Caso {
        const char* nome;
        std::string conteudo;
        int linhas;
        int linhasConvertidas;
        std::string registro;
        std::string causa;  // found inside the message, after the two prefixes
    };
    const Caso casos[] = {
        {"the database refuses line 3", "00001A\r\n00002B\r\n00001C\r\n00004D\r\n", 4, 2, "Cidade: 00001",
         "PK_CIDADES"},
        {"the reader refuses line 1", "00009ERRO\r\n00002B\r\n", 2, 0, "Cidade: 00009",
         "Valor inválido no campo de nome."},
        {"the reader refuses line 1000 of 1200", linhasNumeradas(1200, 1000), 1200, 999, "Cidade: 01000",
         "Valor inválido no campo de nome."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executaSql("delete from CIDADES");
        executaSql("insert into CIDADES (CODCIDADE, CIDADE) values ('99999', 'VELHA')");
        escolheBanco();
        operador.limpa();
        escolheExportacao(caso.conteudo);

        const std::string mensagem = falhaDe([this] { converteCidades(); });

        // The events stop at the box showing the failing record; neither the status reset nor the
        // success box follows.
        EXPECT_EQ(operador.eventos(), inicioDaLeitura(caso.linhas) + avancos(caso.linhasConvertidas) +
                                          std::vector<Evento>{Evento::mensagem(caso.registro)});
        // rfind from position 0 returning 0 means the message starts with the prefix twice, each
        // copy followed by CR.
        EXPECT_EQ(mensagem.rfind(prefixo + "\r" + prefixo + "\r", 0), 0u) << mensagem;
        EXPECT_NE(mensagem.find(caso.causa), std::string::npos) << mensagem;
        EXPECT_FALSE(conversor.dbResult().transacao().emAndamento());
        // Both the clearing and the rows converted before the failure are rolled back, which
        // restores the old row.
        EXPECT_EQ(codigosDasCidades(), "99999") << "the clearing and every row of the run are undone";
    }
}

TEST_F(ConversorTest, ExportRemovedAfterItWasChosenFailsBeforeTheGauge)
{
    executaSql("insert into CIDADES (CODCIDADE, CIDADE) values ('99999', 'VELHA')");
    escolheBanco();
    escolheExportacao("00001A\r\n");
    // The export is removed after it was opened, so the run fails when reading starts, before the
    // gauge is set up.
    fs::remove(exportacao);

    const std::string mensagem = falhaDe([this] { converteCidades(); });

    EXPECT_EQ(operador.eventos(),
              (std::vector<Evento>{Evento::status(statusTeste), Evento::processa(), Evento::mensagem("Cidade: ")}));
    EXPECT_EQ(mensagem.rfind(prefixo + "\r" + prefixo + "\r", 0), 0u) << mensagem;
    EXPECT_NE(mensagem.find(exportacao.filename().string()), std::string::npos) << mensagem;
    EXPECT_EQ(codigosDasCidades(), "99999");
}

TEST_F(ConversorTest, EachWrapperClearsItsTablesInTheRunsTransactionAndShowsItsStatus)
{
    // Each table is seeded with one row per case, so a count of 0 shows which tables a wrapper
    // cleared.
    const char* const todas[] = {"PRODUTO", "COMPPROD", "PRODGRADE", "CLIENTE", "FORNECE", "INVENTA", "DOCUREC"};
    struct Caso {
        TipoConversao tipo;
        std::string status;
        std::vector<std::string> limpas;
    };
    const Caso casos[] = {
        {TipoConversao::Produtos, "Convertendo os dados de produtos...", {"PRODUTO", "COMPPROD", "PRODGRADE"}},
        {TipoConversao::Clientes, "Convertendo os dados de clientes...", {"CLIENTE"}},
        {TipoConversao::Fornecedores, "Convertendo os dados de fornecedores...", {"FORNECE"}},
        {TipoConversao::Inventario, "Convertendo os dados do inventário de produtos...", {"INVENTA"}},
        {TipoConversao::DocuRec, "Convertendo os dados de Documentos à Receber...", {}},
    };
    // Tells whether a table is one that the case's wrapper must clear.
    auto limpa = [](const Caso& caso, const std::string& tabela) {
        return std::find(caso.limpas.begin(), caso.limpas.end(), tabela) != caso.limpas.end();
    };
    // An empty export is chosen once and reused by every case.
    escolheExportacao("");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.status);
        for (const char* tabela : todas)
            executaSql(std::string("delete from ") + tabela);
        executaSql("insert into PRODUTO (CODPROD) values ('000001')");
        executaSql("insert into COMPPROD (CODPROD, CODEMPRESA, CODGRADE) values ('000001', '01', '')");
        executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0001', '000001')");
        executaSql("insert into CLIENTE (CODCLIENTE) values ('00000001')");
        executaSql("insert into FORNECE (CODFORNEC) values ('000001')");
        executaSql("insert into INVENTA (CODPROD) values ('000001')");
        executaSql("insert into DOCUREC (CODDOCTO) values ('1')");
        escolheBanco();
        operador.limpa();

        // At the moment the status is shown the clearing is done, inside the
        // transaction of the run.
        bool viuStatus = false;
        // The hook runs when an event is recorded. On the first Status event it counts rows
        // through the run's own transaction, which proves the clearing happened before the status
        // was shown.
        operador.aoGravar = [&](const Evento& evento) {
            if (evento.tipo != Evento::Tipo::Status || viuStatus)
                return;
            viuStatus = true;
            EXPECT_EQ(evento.texto, caso.status);
            for (const char* tabela : todas)
                EXPECT_EQ(contaNaConversao(tabela), limpa(caso, tabela) ? 0 : 1) << tabela;
        };
        bool falhou = false;
        try {
            // A kind whose reader fails after its status rolls back its clearing, so each table
            // returns to 1 row.
            conversor.Converte(caso.tipo);
        } catch (const std::runtime_error& erro) {
            // A kind whose reader is not in this build fails after its status.
            falhou = true;
            EXPECT_EQ(std::string(erro.what()).rfind(prefixo + "\r", 0), 0u) << erro.what();
        }
        operador.aoGravar = nullptr;
        EXPECT_TRUE(viuStatus);
        EXPECT_FALSE(conversor.dbResult().transacao().emAndamento());
        for (const char* tabela : todas)
            EXPECT_EQ(contaLinhas(tabela), !falhou && limpa(caso, tabela) ? 0 : 1) << tabela;
    }
}

TEST_F(ConversorTest, TableThatCannotBeClearedEndsTheRunWithNothingChanged)
{
    // Other rows refer to the product grades, so the database refuses to delete
    // them; the products and the stock rows were already cleared by then.
    executaSql("create table VENDAGRADE (CODGRADE varchar(6), CODPROD varchar(10), "
               "constraint FK_VENDAGRADE foreign key (CODGRADE, CODPROD) references PRODGRADE (CODGRADE, CODPROD))");
    executaSql("insert into PRODUTO (CODPROD) values ('000001')");
    executaSql("insert into COMPPROD (CODPROD, CODEMPRESA, CODGRADE) values ('000001', '01', '')");
    executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0001', '000001')");
    executaSql("insert into VENDAGRADE (CODGRADE, CODPROD) values ('0001', '000001')");
    escolheBanco();
    escolheExportacao("");

    const std::string mensagem = falhaDe([this] { conversor.Converte(TipoConversao::Produtos); });

    // The error box alone is recorded: no status, no gauge and no record box.
    ASSERT_EQ(operador.eventos().size(), 1u) << "only the error box; the reader never starts";
    const Evento& caixa = operador.eventos()[0];
    EXPECT_EQ(caixa.tipo, Evento::Tipo::Erro);
    EXPECT_EQ(caixa.texto.rfind("Erro na Exclusão da tabela PRODGRADE.\r", 0), 0u) << caixa;
    EXPECT_NE(caixa.texto.find("FK_VENDAGRADE"), std::string::npos) << caixa;
    const std::string fim = "\rVerifique se a tabela está em Transação.";
    EXPECT_TRUE(caixa.texto.ends_with(fim)) << caixa;
    // This message carries the prefix once, unlike a failure inside the reader, and names the
    // table that could not be emptied.
    EXPECT_EQ(mensagem, prefixo + "\rA tabela PRODGRADE não pôde ser esvaziada; nada foi convertido.");
    EXPECT_FALSE(conversor.dbResult().transacao().emAndamento());
    // The rollback brings back the product and stock rows that were cleared before the failure.
    for (const char* tabela : {"PRODUTO", "COMPPROD", "PRODGRADE"})
        EXPECT_EQ(contaLinhas(tabela), 1) << tabela;
}

TEST_F(ConversorTest, ClosedConnectionIsReportedByTheFirstClearing)
{
    // The database chosen could not be opened, or the operator cancelled the
    // chooser after one was chosen: the connection is closed.
    escolheExportacao("00000001\r\n");

    const std::string mensagem = falhaDe([this] { conversor.Converte(TipoConversao::Clientes); });

    EXPECT_EQ(operador.eventos(), (std::vector<Evento>{Evento::erro(
                                      "Erro na Exclusão da tabela CLIENTE.\rA conexão com o banco de dados não está "
                                      "aberta.\rVerifique se a tabela está em Transação.")}));
    EXPECT_EQ(mensagem, prefixo + "\rA tabela CLIENTE não pôde ser esvaziada; nada foi convertido.");
}

}  // namespace
