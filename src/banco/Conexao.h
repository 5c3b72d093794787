#pragma once

#include <memory>
#include <string>

namespace Firebird { class IAttachment; }

class Transacao;

/// The connection to the target database (the window's `dbResult`).
///
/// A plain path opens the file in-process with the embedded engine;
/// `host:path` or `host/port:path` goes through a Firebird server. The
/// connection never prompts for a login, always talks WIN1252 so that
/// single-byte text passes byte for byte, asks for SQL dialect 3 and works in
/// the file's own dialect when that is lower. It owns its one transaction.
class Conexao final {
public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    void setNomeBanco(std::string nome);
    const std::string& nomeBanco() const;
    void setUsuario(std::string usuario);
    const std::string& usuario() const;
    /// Kept in memory only; never logged or written anywhere.
    void setSenha(std::string senha);

    /// Attaches to the database; throws ErroBanco with the server's message.
    void abre();
    /// Rolls back a transaction in progress and detaches. Never throws.
    void fecha() noexcept;
    bool aberta() const;

    /// Asks the server for information to prove the connection answers;
    /// throws ErroBanco when it does not.
    void testaConexao();

    /// The SQL dialect statements are prepared in: 3, or the file's when lower.
    unsigned dialeto() const;

    /// The connection's one transaction (`DbTransaction`).
    Transacao& transacao();

    /// Grows each time the connection is opened or closed, so that prepared
    /// statements of an earlier attachment are never reused.
    unsigned long geracao() const;

    /// For the database layer's own classes.
    Firebird::IAttachment* anexo() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
