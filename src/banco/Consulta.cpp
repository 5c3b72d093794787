/*
 * Runs SQL statements with named parameters in a Conexao's transaction and reads rows back as
 * text. setSQL picks or creates a Preparado for each distinct text in a small cache, and the set*
 * methods store values by parameter index. abre and executa prepare the statement on first use, or
 * again after the connection's generation changed. They then lay out the input message from the
 * bound values' kinds and sizes, fill it, and either open a cursor or execute. Output fields are
 * all reshaped to WIN1252 VARYING so the server does every conversion, and campo and
 * campoNaPosicao decode the current row from the output buffer.
 */
#include "Consulta.h"

#include "Conexao.h"
#include "DataTexto.h"
#include "Firebird.h"
#include "ParametrosSql.h"
#include "Transacao.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

using namespace Firebird;

namespace {

// Passed as the character set of every text field built here, both parameters and output columns.
constexpr unsigned charsetWin1252 = 53;
// Cap on cached statements per query; when a new text would exceed it, setSQL drops the whole
// cache at once, not one entry.
constexpr unsigned maximoPreparados = 32;
// Room for a number or a date read back as text.
constexpr unsigned larguraTextoNaoTexto = 64;
// The largest text a VARCHAR parameter can carry.
constexpr std::size_t maximoTexto = 32765;

// SemValor marks a parameter not bound since setSQL, which preencheEntrada rejects; Nulo is an
// explicit NULL, sent with the statement's own shape for that field.
struct SemValor {};
struct Nulo {};
using Valor = std::variant<SemValor, Nulo, std::string, double, std::int32_t, Data>;

/// The shape of one field of a message: what the server must convert from or to.
struct Forma {
    unsigned tipo = 0;
    unsigned comprimento = 0;
    int escala = 0;
    unsigned charset = 0;
    int subtipo = 0;
    // Compared whole in preencheEntrada: any difference in any field of any parameter forces the
    // input message to be rebuilt.
    friend bool operator==(const Forma&, const Forma&) = default;
};

/// Parameter names are not case-sensitive: the map of a statement's names is
/// searched with the caller's spelling as it comes, with no copy per lookup.
struct HashSemCaixa {
    using is_transparent = void;
    // Each character is upper-cased before it is mixed in, so names that differ only in ASCII case
    // hash alike, as IgualSemCaixa requires of keys it calls equal.
    std::size_t operator()(std::string_view texto) const noexcept
    {
        std::size_t h = 1469598103934665603ull;
        for (char c : texto)
            h = (h ^ static_cast<unsigned char>(maiusculaAscii(c))) * 1099511628211ull;
        return h;
    }
};

struct IgualSemCaixa {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return maiusculaAscii(x) == maiusculaAscii(y);
               });
    }
};

/// A message laid out from metadata: the buffer and where each field lives.
struct Mensagem {
    // Offsets come from the built metadata; buffer is sized to the message length, and each
    // field's null indicator sits at its own offset in deslocamentosNulo.
    fb::Ref<IMessageMetadata> metadados;
    std::vector<Forma> formas;
    std::vector<unsigned> deslocamentos;
    std::vector<unsigned> deslocamentosNulo;
    std::vector<unsigned char> buffer;
};

bool ehTexto(unsigned tipo) { return tipo == SQL_TEXT || tipo == SQL_VARYING; }
bool ehData(unsigned tipo) { return tipo == SQL_TYPE_DATE || tipo == SQL_TIMESTAMP; }

// Rounds up to a multiple of 64: 1 to 64 give 64, 65 gives 128, and 0 stays 0, so callers apply a
// minimum of 1.
unsigned arredonda(std::size_t tamanho)
{
    // Stable shapes: lengths grow in steps, so a message is rebuilt rarely.
    const std::size_t passo = 64;
    return static_cast<unsigned>((tamanho + passo - 1) / passo * passo);
}

/// Builds a message whose fields have the given shapes, starting from the
/// statement's own metadata.
void constroi(Mensagem& mensagem, IMessageMetadata* original, const std::vector<Forma>& formas)
{
    // Starts from an empty message, so a shape list with no fields leaves null metadata and an
    // empty buffer; preencheEntrada treats that case as already built.
    mensagem = Mensagem{};
    mensagem.formas = formas;
    if (formas.empty())
        return;
    // The builder starts as a copy of the statement's metadata, and each field is overwritten with
    // the requested shape, so the server converts between that shape and the statement's real
    // types.
    fb::chama([&](ThrowStatusWrapper* s) {
        fb::Ref<IMetadataBuilder> construtor(original->getBuilder(s));
        for (unsigned i = 0; i < formas.size(); ++i) {
            construtor->setType(s, i, formas[i].tipo);
            construtor->setSubType(s, i, formas[i].subtipo);
            construtor->setLength(s, i, formas[i].comprimento);
            construtor->setScale(s, i, formas[i].escala);
            construtor->setCharSet(s, i, formas[i].charset);
        }
        mensagem.metadados.reset(construtor->getMetadata(s));
        mensagem.deslocamentos.resize(formas.size());
        mensagem.deslocamentosNulo.resize(formas.size());
        for (unsigned i = 0; i < formas.size(); ++i) {
            mensagem.deslocamentos[i] = mensagem.metadados->getOffset(s, i);
            mensagem.deslocamentosNulo[i] = mensagem.metadados->getNullOffset(s, i);
        }
        // Zero-filled, so every null indicator reads 0 until preencheEntrada writes it.
        mensagem.buffer.assign(mensagem.metadados->getMessageLength(s), 0);
    });
}

/// One SQL text of this query: its parameters and, once run, its prepared statement.
struct Preparado {
    std::string sql;
    SqlComParametros traduzido;
    std::vector<std::string> nomes;                 // one per distinct parameter
    std::vector<std::string> grafias;               // each as first spelled in the SQL
    std::vector<unsigned> nomePorPosicao;           // marker -> index in nomes
    std::unordered_map<std::string, unsigned, HashSemCaixa, IgualSemCaixa> indicePorNome;
    unsigned proximoBind = 0;                       // where the next name is looked for first

    fb::Ref<IStatement> comando;
    unsigned long geracao = 0;
    bool devolveLinhas = false;
    fb::Ref<IMessageMetadata> entradaOriginal;
    std::vector<Forma> formasOriginais;
    Mensagem entrada;
    Mensagem saida;
    std::vector<std::string> nomesCampos;           // upper-cased aliases

    // Each marker maps to the index of its distinct name. For ":A, :B, :a" nomes becomes [A, B]
    // and nomePorPosicao [0, 1, 0], since the map ignores case, and grafias keeps the first
    // spelling, A.
    explicit Preparado(std::string_view texto) : sql(texto), traduzido(traduzParametros(texto))
    {
        for (std::size_t i = 0; i < traduzido.nomes.size(); ++i) {
            const std::string& nome = traduzido.nomes[i];
            auto [posicao, novo] = indicePorNome.emplace(nome, static_cast<unsigned>(nomes.size()));
            if (novo) {
                nomes.push_back(nome);
                grafias.push_back(traduzido.grafias[i]);
            }
            nomePorPosicao.push_back(posicao->second);
        }
    }

    // Drops the statement and both message layouts. Only a statement of the current generation is
    // freed on the server; one from an earlier attachment, or one whose free failed, is only
    // released.
    void liberaComando(unsigned long geracaoAtual) noexcept
    {
        if (!comando)
            return;
        // Taken out of the Ref first so the Liberador cannot release it a second time; after a
        // successful free the pointer is cleared and no release follows.
        IStatement* c = comando.release();
        if (geracao == geracaoAtual) {
            try {
                fb::chama([&](ThrowStatusWrapper* s) { c->free(s); });
                c = nullptr;
            } catch (...) {
            }
        }
        if (c)
            c->release();
        entrada = Mensagem{};
        saida = Mensagem{};
        entradaOriginal.reset();
    }
};

// Copies type, length, scale, character set and subtype of every field, in field order.
std::vector<Forma> formasDe(IMessageMetadata* metadados)
{
    return fb::chama([&](ThrowStatusWrapper* s) {
        std::vector<Forma> formas(metadados->getCount(s));
        for (unsigned i = 0; i < formas.size(); ++i) {
            formas[i].tipo = metadados->getType(s, i);
            formas[i].comprimento = metadados->getLength(s, i);
            formas[i].escala = metadados->getScale(s, i);
            formas[i].charset = metadados->getCharSet(s, i);
            formas[i].subtipo = metadados->getSubType(s, i);
        }
        return formas;
    });
}

// Encodes only the day; escreveData pairs it with a zero time for a TIMESTAMP.
ISC_DATE codificaData(const Data& data)
{
    return fb::util()->encodeDate(static_cast<unsigned>(data.ano), static_cast<unsigned>(data.mes),
                                  static_cast<unsigned>(data.dia));
}

}  // namespace

// preparados is keyed by the exact SQL text, so texts that differ in case or spacing are cached
// apart; atual points into it, and valores holds one slot per distinct parameter name of atual.
struct Consulta::Estado {
    Conexao& conexao;
    std::unordered_map<std::string, std::unique_ptr<Preparado>> preparados;
    Preparado* atual = nullptr;
    std::vector<Valor> valores;
    fb::Ref<IResultSet> cursor;
    // True only while cursor sits on a fetched row; vazia, proxima and campoNaPosicao all read it.
    bool temLinha = false;
    // Returned by sql() when no text has been set, so a reference can always be handed out.
    std::string vazio;
    // Scratch space of preencheEntrada, kept so that a row allocates nothing.
    std::vector<Forma> formasTrabalho;
    std::vector<std::optional<Data>> datasTrabalho;

    explicit Estado(Conexao& c) : conexao(c) {}

    Preparado& preparadoAtual()
    {
        if (!atual)
            throw ErroBanco("A consulta não tem comando SQL.");
        return *atual;
    }

    // Finds a parameter's slot. With names A, B, C bound in that order, after A proximoBind is 1,
    // so B matches grafias[1] with no map lookup; the exact spelling is tried before the
    // case-insensitive compare. An unknown name throws and leaves proximoBind as it was.
    Valor& valor(std::string_view parametro)
    {
        Preparado& p = preparadoAtual();
        // Rows are bound in the same order every time: try the name after the
        // one bound last before searching the map.
        unsigned indice = p.proximoBind;
        const bool acertou = indice < p.nomes.size() &&
                             (p.grafias[indice] == parametro || IgualSemCaixa{}(p.nomes[indice], parametro));
        if (!acertou) {
            auto encontrado = p.indicePorNome.find(parametro);
            if (encontrado == p.indicePorNome.end())
                throw ErroBanco("Parâmetro desconhecido: " + std::string(parametro) + ".");
            indice = encontrado->second;
        }
        p.proximoBind = indice + 1;
        return valores[indice];
    }

    // Checked before anything is prepared, since prepare, openCursor and execute all take this
    // transaction handle.
    ITransaction* transacao()
    {
        if (!conexao.aberta())
            throw ErroBanco("A conexão com o banco de dados não está aberta.");
        ITransaction* t = conexao.transacao().handle();
        if (!t)
            throw ErroBanco("Não há transação em andamento.");
        return t;
    }

    // Reuses the statement only when it was prepared in the connection's current generation;
    // otherwise the old one is dropped and the translated text is prepared again in the
    // connection's dialect.
    void prepara(Preparado& p, ITransaction* t)
    {
        if (p.comando && p.geracao == conexao.geracao())
            return;
        p.liberaComando(conexao.geracao());
        fb::chama([&](ThrowStatusWrapper* s) {
            p.comando.reset(conexao.anexo()->prepare(s, t, 0, p.traduzido.texto.c_str(),
                                                     conexao.dialeto(),
                                                     IStatement::PREPARE_PREFETCH_METADATA));
            p.geracao = conexao.geracao();
            p.devolveLinhas = (p.comando->getFlags(s) & IStatement::FLAG_HAS_CURSOR) != 0;
            p.entradaOriginal.reset(p.comando->getInputMetadata(s));
        });
        p.formasOriginais = formasDe(p.entradaOriginal.get());
        // Every input field must come from a named marker; a statement with more input fields than
        // named markers is refused, since no name could bind the extra ones.
        if (p.formasOriginais.size() != p.nomePorPosicao.size())
            throw ErroBanco("O comando tem parâmetros que não são nomeados com \":\".");
        if (p.devolveLinhas)
            preparaSaida(p);
    }

    void preparaSaida(Preparado& p)
    {
        fb::Ref<IMessageMetadata> original(
            fb::chama([&](ThrowStatusWrapper* s) { return p.comando->getOutputMetadata(s); }));
        std::vector<Forma> formas = formasDe(original.get());
        p.nomesCampos.clear();
        fb::chama([&](ThrowStatusWrapper* s) {
            for (unsigned i = 0; i < formas.size(); ++i)
                p.nomesCampos.push_back(maiusculasAscii(original->getAlias(s, i)));
        });
        // Every field is read as text: the server converts numbers and dates.
        for (Forma& forma : formas) {
            // Text columns keep their declared length, at least 1; any other type gets 64 bytes of
            // text, so an INTEGER or DATE column comes back as VARYING(64).
            forma.comprimento = ehTexto(forma.tipo) ? std::max(forma.comprimento, 1u) : larguraTextoNaoTexto;
            forma.tipo = SQL_VARYING;
            forma.escala = 0;
            forma.subtipo = 0;
            forma.charset = charsetWin1252;
        }
        constroi(p.saida, original.get(), formas);
    }

    /// Fills the input message with the bound values, rebuilding its layout
    /// only when the kinds or sizes of the values changed.
    void preencheEntrada(Preparado& p)
    {
        // The working vectors are reassigned each call, not reallocated; datasLidas records dates
        // parsed from text so the second loop writes them without parsing again.
        const std::size_t total = p.nomePorPosicao.size();
        std::vector<Forma>& formas = formasTrabalho;
        std::vector<std::optional<Data>>& datasLidas = datasTrabalho;
        formas.assign(total, Forma{});
        datasLidas.assign(total, std::nullopt);
        for (std::size_t i = 0; i < total; ++i) {
            const Forma& original = p.formasOriginais[i];
            const Valor& v = valores[p.nomePorPosicao[i]];
            Forma& forma = formas[i];
            // Checked before any layout is built, so an unbound parameter throws with its name and
            // the input message is left untouched.
            if (std::holds_alternative<SemValor>(v))
                throw ErroBanco("O parâmetro " + p.nomes[p.nomePorPosicao[i]] + " não recebeu valor.");
            if (std::holds_alternative<Nulo>(v)) {
                forma = original;
            } else if (const auto* texto = std::get_if<std::string>(&v)) {
                // Text for a DATE or TIMESTAMP: "05/03/2024" is sent as a date, and "31/02/2024"
                // has the day-first shape but no such day, so it throws. "2024-03-05" is not day
                // first and falls through, sent as text for the server to convert.
                if (ehData(original.tipo)) {
                    LeituraData leitura = leDataDiaPrimeiro(*texto);
                    if (leitura.diaPrimeiro && !leitura.data)
                        throw ErroBanco("\"" + *texto + "\" não é uma data válida.");
                    if (leitura.data) {
                        datasLidas[i] = leitura.data;
                        // Length 8 for a TIMESTAMP, 4 for a DATE; continue skips the text shape
                        // below.
                        forma = Forma{original.tipo, original.tipo == SQL_TIMESTAMP ? 8u : 4u, 0, 0, 0};
                        continue;
                    }
                }
                // The limit also keeps the size within the two-byte length prefix written later.
                if (texto->size() > maximoTexto)
                    throw ErroBanco("Texto longo demais para o parâmetro " + p.nomes[p.nomePorPosicao[i]] + ".");
                // Length is the largest of the declared text length, the rounded text size and 1.
                // Ten characters into VARCHAR(100) give 100, "12" into an INTEGER gives 64, and
                // empty text into an INTEGER gives 1.
                const unsigned base = ehTexto(original.tipo) ? original.comprimento : 0;
                forma = Forma{SQL_VARYING, std::max({base, arredonda(texto->size()), 1u}), 0, charsetWin1252, 0};
            } else if (std::holds_alternative<double>(v)) {
                forma = Forma{SQL_DOUBLE, 8, 0, 0, 0};
            } else if (std::holds_alternative<std::int32_t>(v)) {
                forma = Forma{SQL_LONG, 4, 0, 0, 0};
            } else {
                // A Data value keeps TIMESTAMP when the field is one, and is sent as DATE
                // otherwise.
                const bool carimbo = original.tipo == SQL_TIMESTAMP;
                forma = Forma{carimbo ? unsigned{SQL_TIMESTAMP} : unsigned{SQL_TYPE_DATE}, carimbo ? 8u : 4u, 0, 0, 0};
            }
        }
        // A statement with no parameters never gets metadata from constroi, so it counts as built
        // once it is prepared and its shape list is empty.
        const bool construida = p.entrada.metadados || (total == 0 && p.entrada.formas.empty() && p.comando);
        if (!construida || p.entrada.formas != formas) {
            // Keep text lengths at least as large as before, so alternating
            // sizes do not rebuild the layout over and over.
            if (p.entrada.formas.size() == formas.size()) {
                // A text field built at 128 that now needs 64 is kept at 128; the shapes then
                // match again and no rebuild follows.
                for (std::size_t i = 0; i < total; ++i)
                    if (formas[i].tipo == SQL_VARYING && p.entrada.formas[i].tipo == SQL_VARYING)
                        formas[i].comprimento = std::max(formas[i].comprimento, p.entrada.formas[i].comprimento);
            }
            if (!construida || p.entrada.formas != formas)
                constroi(p.entrada, p.entradaOriginal.get(), formas);
        }

        unsigned char* buffer = p.entrada.buffer.data();
        for (std::size_t i = 0; i < total; ++i) {
            const Valor& v = valores[p.nomePorPosicao[i]];
            unsigned char* campo = buffer + p.entrada.deslocamentos[i];
            // -1 for NULL, 0 otherwise, written for every field because the reused buffer may
            // still hold the previous run's indicator.
            const short nulo = std::holds_alternative<Nulo>(v) ? -1 : 0;
            std::memcpy(buffer + p.entrada.deslocamentosNulo[i], &nulo, sizeof nulo);
            if (nulo)
                continue;
            if (datasLidas[i]) {
                escreveData(campo, p.entrada.formas[i].tipo, *datasLidas[i]);
            } else if (const auto* texto = std::get_if<std::string>(&v)) {
                // Fits in two bytes because longer texts were refused above; the length prefix
                // comes first, then the bytes, with no terminator.
                const auto tamanho = static_cast<unsigned short>(texto->size());
                std::memcpy(campo, &tamanho, sizeof tamanho);
                std::memcpy(campo + sizeof tamanho, texto->data(), texto->size());
            } else if (const auto* numero = std::get_if<double>(&v)) {
                std::memcpy(campo, numero, sizeof *numero);
            } else if (const auto* inteiro = std::get_if<std::int32_t>(&v)) {
                std::memcpy(campo, inteiro, sizeof *inteiro);
            } else if (const auto* data = std::get_if<Data>(&v)) {
                escreveData(campo, p.entrada.formas[i].tipo, *data);
            }
        }
    }

    // A TIMESTAMP gets the date with time 0, that is midnight.
    static void escreveData(unsigned char* campo, unsigned tipo, const Data& data)
    {
        if (tipo == SQL_TIMESTAMP) {
            ISC_TIMESTAMP carimbo{codificaData(data), 0};
            std::memcpy(campo, &carimbo, sizeof carimbo);
        } else {
            ISC_DATE dia = codificaData(data);
            std::memcpy(campo, &dia, sizeof dia);
        }
    }

    void fechaCursor() noexcept
    {
        // Cleared even when there is no cursor, so a query never opened reads as empty.
        temLinha = false;
        if (!cursor)
            return;
        IResultSet* r = cursor.release();
        try {
            fb::chama([&](ThrowStatusWrapper* s) { r->close(s); });
            r = nullptr;
        } catch (...) {
        }
        if (r)
            r->release();
    }

    // Fetches into the output buffer; any result other than RESULT_OK, such as the end of the
    // data, leaves temLinha false.
    bool busca()
    {
        Preparado& p = preparadoAtual();
        const int resultado = fb::chama([&](ThrowStatusWrapper* s) {
            return cursor->fetchNext(s, p.saida.buffer.data());
        });
        temLinha = resultado == IStatus::RESULT_OK;
        return temLinha;
    }
};

Consulta::Consulta(Conexao& conexao) : estado_(std::make_unique<Estado>(conexao)) {}

Consulta::~Consulta()
{
    // The cursor is closed before any cached statement is freed.
    fecha();
    for (auto& [texto, preparado] : estado_->preparados)
        preparado->liberaComando(estado_->conexao.geracao());
}

void Consulta::setSQL(std::string_view texto)
{
    Estado& e = *estado_;
    // Same text: nothing closes and the bound values stay for the next run.
    if (e.atual && e.atual->sql == texto)
        return;
    fecha();
    auto encontrado = e.preparados.find(std::string(texto));
    if (encontrado == e.preparados.end()) {
        // Every cached statement is freed and the cache emptied; atual is replaced just below, so
        // it never keeps pointing at a destroyed entry.
        if (e.preparados.size() >= maximoPreparados) {
            for (auto& [sql, preparado] : e.preparados)
                preparado->liberaComando(e.conexao.geracao());
            e.preparados.clear();
        }
        encontrado = e.preparados.emplace(std::string(texto), std::make_unique<Preparado>(texto)).first;
    }
    e.atual = encontrado->second.get();
    // Every distinct name starts unbound, even when the text came from the cache.
    e.valores.assign(e.atual->nomes.size(), SemValor{});
}

const std::string& Consulta::sql() const
{
    return estado_->atual ? estado_->atual->sql : estado_->vazio;
}

void Consulta::setTexto(std::string_view parametro, std::string_view valor)
{
    // Rows are bound over and over: keep the text's buffer from row to row.
    Valor& atual = estado_->valor(parametro);
    // Reuses the string's storage when the slot already holds text.
    if (auto* texto = std::get_if<std::string>(&atual))
        texto->assign(valor);
    else
        atual = std::string(valor);
}

void Consulta::setNumero(std::string_view parametro, double valor) { estado_->valor(parametro) = valor; }
void Consulta::setInteiro(std::string_view parametro, std::int32_t valor) { estado_->valor(parametro) = valor; }
void Consulta::setData(std::string_view parametro, Data valor) { estado_->valor(parametro) = valor; }
void Consulta::setNulo(std::string_view parametro) { estado_->valor(parametro) = Nulo{}; }

void Consulta::abre()
{
    Estado& e = *estado_;
    fecha();
    Preparado& p = e.preparadoAtual();
    ITransaction* t = e.transacao();
    // Prepared before devolveLinhas is checked, since only the prepared statement says whether it
    // returns rows. The first fetch below sets temLinha, so vazia is true at once for an empty
    // result.
    e.prepara(p, t);
    if (!p.devolveLinhas)
        throw ErroBanco("O comando não devolve linhas; use executa.");
    e.preencheEntrada(p);
    e.cursor.reset(fb::chama([&](ThrowStatusWrapper* s) {
        return p.comando->openCursor(s, t, p.entrada.metadados.get(), p.entrada.buffer.data(),
                                     p.saida.metadados.get(), 0);
    }));
    e.busca();
}

bool Consulta::vazia() const { return !estado_->temLinha; }

bool Consulta::proxima()
{
    // Once temLinha is false no fetch is attempted, so calls after the end keep returning false.
    if (!estado_->cursor || !estado_->temLinha)
        return false;
    return estado_->busca();
}

std::string Consulta::campo(std::string_view nome) const
{
    Preparado& p = estado_->preparadoAtual();
    const std::string procurado = maiusculasAscii(nome);
    // Matched upper-cased against the aliases; when two columns share an alias, the first one
    // wins.
    auto posicao = std::find(p.nomesCampos.begin(), p.nomesCampos.end(), procurado);
    if (posicao == p.nomesCampos.end())
        throw ErroBanco("Campo desconhecido: " + std::string(nome) + ".");
    return campoNaPosicao(static_cast<unsigned>(posicao - p.nomesCampos.begin()));
}

std::string Consulta::campoNaPosicao(unsigned i) const
{
    Estado& e = *estado_;
    Preparado& p = e.preparadoAtual();
    if (i >= p.nomesCampos.size())
        throw ErroBanco("Campo na posição " + std::to_string(i) + " não existe.");
    if (!e.temLinha)
        throw ErroBanco("A consulta não está posicionada em uma linha.");
    const unsigned char* buffer = p.saida.buffer.data();
    short nulo = 0;
    // Reads the null indicator first: NULL gives empty text, otherwise the two-byte prefix says
    // how many bytes of the VARYING to return.
    std::memcpy(&nulo, buffer + p.saida.deslocamentosNulo[i], sizeof nulo);
    if (nulo)
        return {};
    unsigned short tamanho = 0;
    std::memcpy(&tamanho, buffer + p.saida.deslocamentos[i], sizeof tamanho);
    return std::string(reinterpret_cast<const char*>(buffer + p.saida.deslocamentos[i] + sizeof tamanho), tamanho);
}

void Consulta::fecha() noexcept { estado_->fechaCursor(); }

bool Consulta::aberta() const { return static_cast<bool>(estado_->cursor); }

void Consulta::executa()
{
    Estado& e = *estado_;
    fecha();
    Preparado& p = e.preparadoAtual();
    ITransaction* t = e.transacao();
    e.prepara(p, t);
    e.preencheEntrada(p);
    fb::chama([&](ThrowStatusWrapper* s) {
        // No output message is passed; the bound values stay in place for a following call.
        p.comando->execute(s, t, p.entrada.metadados.get(), p.entrada.buffer.data(), nullptr, nullptr);
    });
}
