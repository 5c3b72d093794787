#include "importacao/Conversor.h"

#include "banco/Consulta.h"
#include "banco/Transacao.h"
#include "importacao/LeitorLinhas.h"
#include "operador/Operador.h"

#include <climits>
#include <stdexcept>

namespace {

const std::string prefixoFalha = "Houve um erro ao realizar a conversão, motivo: ";

/// The error a failed run raises, once by the reader and once by the wrapper:
/// the prefix, a CR, and the cause.
std::runtime_error falhaDaConversao(const std::exception& causa)
{
    return std::runtime_error(prefixoFalha + "\r" + causa.what());
}

/// Rolls back on the way out of a failure. A transaction the server cannot
/// roll back is discarded by the database layer, and the cause the operator
/// must read is the failure being handled, not this one.
void desfaz(Conversor& conversor) noexcept
{
    try {
        conversor.CancelaTransacao();
    } catch (const std::exception&) {
    }
}

}  // namespace

Conversor::Conversor(Operador& operador) : operador_(operador) {}

// The connection rolls back a transaction in progress before it detaches.
Conversor::~Conversor() = default;

void Conversor::IniciaTransacao()
{
    Transacao& transacao = dbResult_.transacao();
    if (!transacao.emAndamento())
        transacao.inicia();
}

void Conversor::CancelaTransacao()
{
    Transacao& transacao = dbResult_.transacao();
    if (transacao.emAndamento())
        transacao.cancela();
}

void Conversor::ConfirmaTransacao()
{
    Transacao& transacao = dbResult_.transacao();
    if (transacao.emAndamento())
        transacao.confirma();
}

void Conversor::conectaBanco(const std::string& nome)
{
    dbResult_.setNomeBanco(nome);
    dbResult_.abre();
    dbResult_.testaConexao();
    IniciaTransacao();
}

void Conversor::desconectaBanco() noexcept
{
    // Closing rolls back whatever is in progress.
    dbResult_.fecha();
}

void Conversor::LimpaTabela(std::string_view tabela)
{
    try {
        Consulta consulta(dbResult_);
        IniciaTransacao();
        consulta.setSQL("Delete From " + std::string(tabela));
        consulta.executa();
        // No commit here: the clearing belongs to the run and is committed, or
        // undone, together with the rows the reader writes.
    } catch (const std::exception& erro) {
        operador_.erro("Erro na Exclusão da tabela " + std::string(tabela) + ".\r" + erro.what() +
                       "\rVerifique se a tabela está em Transação.");
        // Converting over the old rows would mix two exports: the run ends here,
        // with nothing changed.
        desfaz(*this);
        throw std::runtime_error("A tabela " + std::string(tabela) +
                                 " não pôde ser esvaziada; nada foi convertido.");
    }
}

void Conversor::executaConversao(std::initializer_list<std::string_view> tabelas, std::string_view status,
                                 const std::function<void()>& importa)
{
    try {
        for (std::string_view tabela : tabelas)
            LimpaTabela(tabela);
        operador_.status(std::string(status));
        operador_.processaMensagens();
        importa();
    } catch (const std::exception& erro) {
        desfaz(*this);
        throw falhaDaConversao(erro);
    }
}

void Conversor::Converte(TipoConversao tipo)
{
    switch (tipo) {
    case TipoConversao::Produtos:
        ConverteProdutos();
        return;
    case TipoConversao::Clientes:
        ConverteClientes();
        return;
    case TipoConversao::Fornecedores:
        ConverteFornecedores();
        return;
    case TipoConversao::Inventario:
        ConverteInventario();
        return;
    case TipoConversao::DocuRec:
        ConverteDocuRec();
        return;
    }
    throw std::invalid_argument("Tipo de conversão desconhecido.");
}

void Conversor::ConverteProdutos()
{
    executaConversao({"PRODUTO", "COMPPROD", "PRODGRADE"}, "Convertendo os dados de produtos...",
                     [this] { ImportaProdutos(); });
}

void Conversor::ConverteClientes()
{
    executaConversao({"CLIENTE"}, "Convertendo os dados de clientes...", [this] { ImportaClientes(); });
}

void Conversor::ConverteFornecedores()
{
    executaConversao({"FORNECE"}, "Convertendo os dados de fornecedores...", [this] { ImportaFornecedores(); });
}

void Conversor::ConverteInventario()
{
    executaConversao({"INVENTA"}, "Convertendo os dados do inventário de produtos...",
                     [this] { ImportaInventario(); });
}

void Conversor::ConverteDocuRec()
{
    // Receivables are added to the documents already there: nothing is cleared.
    executaConversao({}, "Convertendo os dados de Documentos à Receber...", [this] { ImportaDocuRec(); });
}

void Conversor::executaLeitor(LeitorLinhas& leitor)
{
    try {
        IniciaTransacao();

        // Counting pass, only to size the gauge.
        arquivo_.reinicia();
        std::string linha;
        std::size_t total = 0;
        while (arquivo_.leLinha(linha))
            ++total;
        leitor.verificaTotal(total);
        operador_.barraPosicao(0);
        operador_.barraMaximo(total > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(total));

        arquivo_.reinicia();
        while (arquivo_.leLinha(linha)) {
            leitor.trataLinha(linha);
            operador_.barraAvanca();
        }

        ConfirmaTransacao();
        operador_.status(" ");
        operador_.processaMensagens();
        operador_.informacao(leitor.textoSucesso());
        operador_.barraPosicao(0);
    } catch (const std::exception& erro) {
        try {
            leitor.mostraRegistro(operador_);
        } catch (const std::exception&) {
            // Showing the record must not keep the run from being undone.
        }
        desfaz(*this);
        throw falhaDaConversao(erro);
    }
}
