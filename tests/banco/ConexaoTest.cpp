/*
 * Tests the database connection and its transaction against a live test database: starting,
 * committing and cancelling, the error for a command run with no transaction, what closing and
 * reopening does to uncommitted work, the server's message for a missing database, and opening a
 * dialect 1 database. Each fixture test works on a table T made in SetUp. The helper insere runs
 * one parameterised insert through a Consulta, which needs a transaction already started.
 */
#include "BancoTeste.h"

#include "banco/Consulta.h"
#include "banco/ErroBanco.h"

#include <filesystem>

namespace {

class ConexaoTest : public TesteComBanco {
protected:
    void SetUp() override { executaSql("create table T (ID integer not null primary key)"); }

    void insere(int id)
    {
        Consulta consulta(conexao);
        consulta.setSQL("insert into T (ID) values (:ID)");
        consulta.setInteiro("ID", id);
        consulta.executa();
    }
};

TEST_F(ConexaoTest, TransacaoConfirmaOuDescarta)
{
    Transacao& transacao = conexao.transacao();
    EXPECT_FALSE(transacao.emAndamento());
    transacao.inicia();
    EXPECT_TRUE(transacao.emAndamento());
    // A second inicia while a transaction is running throws instead of nesting.
    EXPECT_THROW(transacao.inicia(), ErroBanco);
    insere(1);
    transacao.confirma();
    EXPECT_FALSE(transacao.emAndamento());

    transacao.inicia();
    insere(2);
    insere(3);
    transacao.cancela();
    EXPECT_FALSE(transacao.emAndamento());
    // Only ID 1 remains, because cancela discarded IDs 2 and 3.
    EXPECT_EQ(contaLinhas("T"), 1);

    // With no transaction running, both confirma and cancela throw.
    EXPECT_THROW(transacao.confirma(), ErroBanco);
    EXPECT_THROW(transacao.cancela(), ErroBanco);
}

TEST_F(ConexaoTest, ComandoSemTransacaoEErroClaro)
{
    Consulta consulta(conexao);
    consulta.setSQL("insert into T (ID) values (1)");
    // No transaction was started, so executa throws instead of running the insert.
    EXPECT_THROW(consulta.executa(), ErroBanco);
}

TEST_F(ConexaoTest, FecharDescartaOQueNaoFoiConfirmadoEReabrirFunciona)
{
    Consulta consulta(conexao);  // outlives the attachment it first ran on
    consulta.setSQL("insert into T (ID) values (:ID)");
    conexao.transacao().inicia();
    consulta.setInteiro("ID", 1);
    consulta.executa();
    // Closing while the insert of ID 1 is uncommitted discards it and ends the transaction.
    conexao.fecha();
    EXPECT_FALSE(conexao.aberta());
    EXPECT_FALSE(conexao.transacao().emAndamento());

    conexao.abre();
    conexao.testaConexao();
    conexao.transacao().inicia();
    consulta.setInteiro("ID", 2);
    consulta.executa();
    conexao.transacao().confirma();
    // list(ID) gives "2" alone: ID 1 was discarded, and the Consulta made before the reopen still
    // ran.
    EXPECT_EQ(valorSql("select list(ID) from T"), "2");
}

TEST(Conexao, BancoInexistenteTrazMensagemDoServidor)
{
    Conexao conexao;
    conexao.setNomeBanco((BancoTeste::caminhoNovo("nao-existe")).string());
    try {
        conexao.abre();
        FAIL() << "abriu um banco que não existe";
    } catch (const ErroBanco& erro) {
        // The message carries the server's text, which is checked through the file name it quotes.
        EXPECT_NE(std::string(erro.what()).find("nao-existe"), std::string::npos) << erro.what();
    }
    EXPECT_FALSE(conexao.aberta());
    // After a failed open, each later use of the connection throws.
    EXPECT_THROW(conexao.testaConexao(), ErroBanco);
    EXPECT_THROW(conexao.transacao().inicia(), ErroBanco);
}

TEST(Conexao, BancoDeDialetoUmEAceitoSemAviso)
{
    const std::filesystem::path caminho = BancoTeste::caminhoNovo("dialeto1");
    // isql builds a dialect 1 database with a WIN1252 default character set and a table with a
    // date column.
    BancoTeste::executaIsql("SET SQL DIALECT 1;\nCREATE DATABASE '" + caminho.string() +
                            "' USER 'SYSDBA' DEFAULT CHARACTER SET WIN1252;\n"
                            "CREATE TABLE D (DIA DATE, TXT VARCHAR(10));\nCOMMIT;\n");
    {
        Conexao conexao;
        conexao.setNomeBanco(caminho.string());
        conexao.abre();
        conexao.testaConexao();
        EXPECT_EQ(conexao.dialeto(), 1u);
        conexao.transacao().inicia();
        Consulta consulta(conexao);
        consulta.setSQL("insert into D (DIA, TXT) values (:DIA, :TXT)");
        // The text date is read day first, so 05/11/2024 gives day 5 and month 11.
        consulta.setTexto("DIA", "05/11/2024");
        consulta.setTexto("TXT", "ok");
        consulta.executa();
        consulta.setSQL("select extract(day from DIA) as DIA, extract(month from DIA) as MES, TXT from D");
        consulta.abre();
        ASSERT_FALSE(consulta.vazia());
        EXPECT_EQ(consulta.campo("DIA"), "5");
        EXPECT_EQ(consulta.campo("MES"), "11");
        EXPECT_EQ(consulta.campo("TXT"), "ok");
        consulta.fecha();
        conexao.transacao().confirma();
    }
    // The braces end the connection's life before its database file is removed.
    std::filesystem::remove(caminho);
}

}  // namespace
