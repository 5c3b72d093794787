#pragma once

#include "ArquivoTexto.h"
#include "banco/Conexao.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class LeitorLinhas;
class Operador;

/// The kinds of record an export can hold, as the operator chooses them.
enum class TipoConversao { Produtos, Clientes, Fornecedores, Inventario, DocuRec };

/// The conversion engine that a front end (the window or the console program)
/// owns for its whole life: the connection `dbResult` with its one
/// transaction `DbTransaction`, the open source text file, and the run frame
/// shared by the five kinds. Everything a run shows goes through `Operador`.
class Conversor {
public:
    explicit Conversor(Operador& operador);
    ~Conversor();
    Conversor(const Conversor&) = delete;
    Conversor& operator=(const Conversor&) = delete;

    Conexao& dbResult() { return dbResult_; }
    ArquivoTexto& arquivo() { return arquivo_; }
    Operador& operador() { return operador_; }

    // Transaction helpers: each asks whether a transaction is in progress at
    // the moment it is called, so calling one twice in a row is harmless.
    void IniciaTransacao();
    void CancelaTransacao();
    void ConfirmaTransacao();

    /// Opens the target database as the operator's choice does: sets its name,
    /// attaches, proves that the server answers and only then starts the
    /// transaction. Throws ErroBanco with the server's message.
    void conectaBanco(const std::string& nome);
    /// Rolls back a transaction in progress and closes the connection.
    void desconectaBanco() noexcept;

    /// Deletes every row of the named table (one of the fixed table names of
    /// the run wrappers) inside the run's transaction, which commits it
    /// together with the new rows. When the database refuses, shows the error
    /// box, rolls back and throws: the run must not convert over old rows.
    void LimpaTabela(std::string_view tabela);

    /// Runs the wrapper of a kind: returns normally when the run succeeded,
    /// throws std::runtime_error with the prefixed message when it failed.
    void Converte(TipoConversao tipo);

    // The five run wrappers.
    void ConverteProdutos();
    void ConverteClientes();
    void ConverteFornecedores();
    void ConverteInventario();
    void ConverteDocuRec();

    // The five line readers; only the wrappers call them.
    void ImportaProdutos();
    void ImportaClientes();
    void ImportaFornecedores();
    void ImportaInventario();
    void ImportaDocuRec();

    /// The common frame of the line readers, driving one kind's reader.
    void executaLeitor(LeitorLinhas& leitor);

    /// The steps every run wrapper shares: clears `tabelas` in order, puts
    /// `status` in the status label, lets waiting messages through and calls
    /// `importa`; on failure rolls back and throws with the prefix.
    void executaConversao(std::initializer_list<std::string_view> tabelas, std::string_view status,
                          const std::function<void()>& importa);

private:
    Operador& operador_;
    Conexao dbResult_;
    ArquivoTexto arquivo_;
};
