/*
 * Wraps one Firebird attachment, opened by name, user and optional password with WIN1252 text and
 * dialect 3 requested, then kept at the lower of that and the database's own dialect. The
 * connection owns its single Transacao from construction onward, and closing cancels any
 * transaction still running before detaching. The generation counter rises on each open and each
 * close, so code holding the raw attachment can notice it was replaced. The name must be set
 * before abre, and testaConexao needs an open connection.
 */
#include "Conexao.h"

#include "Firebird.h"
#include "Transacao.h"

using namespace Firebird;

struct Conexao::Estado {
    std::string nomeBanco;
    std::string usuario = "SYSDBA";
    std::string senha;
    fb::Ref<IAttachment> anexo;
    unsigned dialeto = 3;
    // Incremented by abre and fecha; compared against a saved value to detect a reopened
    // attachment.
    unsigned long geracao = 0;
    std::unique_ptr<Transacao> transacao;
};

namespace {

constexpr unsigned dialetoPedido = 3;

unsigned leDialetoDoBanco(IAttachment* anexo)
{
    const unsigned char itens[] = {isc_info_db_sql_dialect, isc_info_end};
    unsigned char resposta[32] = {};
    fb::chama([&](ThrowStatusWrapper* s) {
        anexo->getInfo(s, sizeof itens, itens, sizeof resposta, resposta);
    });
    // Answer: item, 2-byte length, value. Old ODS files do not know the item
    // and are dialect 1.
    if (resposta[0] != isc_info_db_sql_dialect)
        return 1;
    // The length comes little-endian in two bytes; zero means no value followed.
    const int tamanho = resposta[1] | (resposta[2] << 8);
    if (tamanho <= 0)
        return 1;
    // Only the first byte of the value is read.
    return static_cast<unsigned>(resposta[3]);
}

}  // namespace

Conexao::Conexao() : estado_(std::make_unique<Estado>())
{
    estado_->transacao = std::make_unique<Transacao>(*this);
}

Conexao::~Conexao() { fecha(); }

void Conexao::setNomeBanco(std::string nome) { estado_->nomeBanco = std::move(nome); }
const std::string& Conexao::nomeBanco() const { return estado_->nomeBanco; }
void Conexao::setUsuario(std::string usuario) { estado_->usuario = std::move(usuario); }
const std::string& Conexao::usuario() const { return estado_->usuario; }
void Conexao::setSenha(std::string senha) { estado_->senha = std::move(senha); }

void Conexao::abre()
{
    // Opening twice is a no-op; a new name takes effect only after fecha.
    if (aberta())
        return;
    if (estado_->nomeBanco.empty())
        throw ErroBanco("Nenhum banco de dados foi informado.");

    fb::Ref<IAttachment> anexo(fb::chama([&](ThrowStatusWrapper* s) {
        fb::Ref<IXpbBuilder> dpb(fb::util()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(s, isc_dpb_user_name, estado_->usuario.c_str());
        if (!estado_->senha.empty())
            dpb->insertString(s, isc_dpb_password, estado_->senha.c_str());
        dpb->insertString(s, isc_dpb_lc_ctype, "WIN1252");
        dpb->insertInt(s, isc_dpb_sql_dialect, static_cast<int>(dialetoPedido));
        fb::Ref<IProvider> provedor(fb::master()->getDispatcher());
        return provedor->attachDatabase(s, estado_->nomeBanco.c_str(),
                                        dpb->getBufferLength(s), dpb->getBuffer(s));
    }));

    const unsigned dialetoBanco = leDialetoDoBanco(anexo.get());
    // A dialect 1 database gives 1 here even though 3 was requested.
    estado_->dialeto = dialetoBanco < dialetoPedido ? dialetoBanco : dialetoPedido;
    estado_->anexo = std::move(anexo);
    ++estado_->geracao;
}

void Conexao::fecha() noexcept
{
    if (!estado_->anexo)
        return;
    Transacao& transacao = *estado_->transacao;
    // If the rollback itself fails, the transaction is dropped locally so the detach can still go
    // ahead.
    if (transacao.emAndamento()) {
        try {
            transacao.cancela();
        } catch (...) {
            transacao.descarta();
        }
    }
    // The reference is taken out first, so aberta() is already false whether or not the detach
    // succeeds.
    IAttachment* anexo = estado_->anexo.release();
    ++estado_->geracao;
    try {
        fb::chama([&](ThrowStatusWrapper* s) { anexo->detach(s); });
    } catch (...) {
        // The server could not be told; dropping our reference ends the attachment.
        anexo->release();
    }
}

bool Conexao::aberta() const { return static_cast<bool>(estado_->anexo); }

void Conexao::testaConexao()
{
    if (!aberta())
        throw ErroBanco("A conexão com o banco de dados não está aberta.");
    const unsigned char itens[] = {isc_info_ods_version, isc_info_end};
    unsigned char resposta[32] = {};
    fb::chama([&](ThrowStatusWrapper* s) {
        estado_->anexo->getInfo(s, sizeof itens, itens, sizeof resposta, resposta);
    });
    // Only the reply's item tag is checked; reaching the server and getting an answer is the whole
    // test.
    if (resposta[0] != isc_info_ods_version)
        throw ErroBanco("O banco de dados não respondeu ao pedido de informação.");
}

unsigned Conexao::dialeto() const { return estado_->dialeto; }
Transacao& Conexao::transacao() { return *estado_->transacao; }
unsigned long Conexao::geracao() const { return estado_->geracao; }
IAttachment* Conexao::anexo() const { return estado_->anexo.get(); }
