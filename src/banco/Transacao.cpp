#include "Transacao.h"

#include "Conexao.h"
#include "Firebird.h"

using namespace Firebird;

struct Transacao::Estado {
    Conexao& conexao;
    fb::Ref<ITransaction> transacao;
};

Transacao::Transacao(Conexao& conexao) : estado_(std::make_unique<Estado>(Estado{conexao, nullptr})) {}

Transacao::~Transacao() = default;  // the connection rolls back before it detaches

void Transacao::inicia()
{
    if (emAndamento())
        throw ErroBanco("Já existe uma transação em andamento.");
    IAttachment* anexo = estado_->conexao.anexo();
    if (!anexo)
        throw ErroBanco("A conexão com o banco de dados não está aberta.");
    // No parameter block: the database's default settings (concurrency, wait).
    estado_->transacao.reset(fb::chama([&](ThrowStatusWrapper* s) {
        return anexo->startTransaction(s, 0, nullptr);
    }));
}

void Transacao::confirma()
{
    if (!emAndamento())
        throw ErroBanco("Não há transação em andamento.");
    // commit() releases the interface when it succeeds; on failure we keep it,
    // still in progress, so that it can be rolled back.
    fb::chama([&](ThrowStatusWrapper* s) { estado_->transacao->commit(s); });
    estado_->transacao.release();
}

void Transacao::cancela()
{
    if (!emAndamento())
        throw ErroBanco("Não há transação em andamento.");
    try {
        fb::chama([&](ThrowStatusWrapper* s) { estado_->transacao->rollback(s); });
    } catch (...) {
        // A transaction the server cannot roll back (a lost connection) is of
        // no further use; the server discards it with the attachment.
        descarta();
        throw;
    }
    estado_->transacao.release();
}

bool Transacao::emAndamento() const { return static_cast<bool>(estado_->transacao); }

void Transacao::descarta() noexcept { estado_->transacao.reset(); }

ITransaction* Transacao::handle() const { return estado_->transacao.get(); }
