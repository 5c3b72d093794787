#pragma once

#include <memory>

namespace Firebird { class ITransaction; }

class Conexao;

/// The one transaction bound to a connection (`DbTransaction`), with the
/// database's default settings and no automatic ending.
class Transacao final {
public:
    explicit Transacao(Conexao& conexao);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    /// Starts a transaction; throws when the connection is closed or one is
    /// already in progress.
    void inicia();
    /// Commits; throws ErroBanco when none is in progress or the server refuses.
    void confirma();
    /// Rolls back; throws ErroBanco when none is in progress or the server refuses.
    void cancela();
    bool emAndamento() const;

    /// Forgets the transaction without talking to the server; used when the
    /// connection is dropped, which ends it on the server's side.
    void descarta() noexcept;

    /// For the database layer's own classes; null when none is in progress.
    Firebird::ITransaction* handle() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
