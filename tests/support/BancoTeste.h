#pragma once

#include "banco/Conexao.h"
#include "banco/Transacao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// A fresh embedded database made from sql/destino.sql, removed when the
/// object goes away. The schema is applied once per schema version into a
/// model file, which each test then copies: hundreds of tests stay fast.
class BancoTeste {
public:
    BancoTeste();
    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    const std::string& caminho() const { return caminho_; }

    /// A fresh path in the tests' work folder (no file is created).
    static std::filesystem::path caminhoNovo(const std::string& prefixo);

    /// Runs an isql-fb script through the embedded engine; throws with
    /// isql's output when it fails.
    static void executaIsql(const std::string& roteiro);

private:
    std::string caminho_;
};

/// A test with a fresh database and an open connection to it (transaction
/// not started).
class TesteComBanco : public ::testing::Test {
protected:
    TesteComBanco();

    /// Runs one SQL statement in its own committed transaction (for setting
    /// up and checking data without going through the code under test).
    void executaSql(const std::string& sql);
    /// First column of the first row of a query, as text ("" when none).
    std::string valorSql(const std::string& sql);
    /// Number of rows of a table.
    int contaLinhas(const std::string& tabela);

    BancoTeste banco;
    Conexao conexao;
};

/// A test that runs inside the connection's transaction, rolled back at its
/// end, as the lookups and the writers always run inside a conversion's one.
class TesteEmTransacao : public TesteComBanco {
protected:
    void SetUp() override { conexao.transacao().inicia(); }
    void TearDown() override
    {
        if (conexao.transacao().emAndamento())
            conexao.transacao().cancela();
    }
};
