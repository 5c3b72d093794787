/*
 * Holds one customer in campos_, cleaned field by field by its setters, and writes it to Cliente
 * as an insert or as an update keyed on codCliente. Two tables drive both statements:
 * colunasComuns lists the columns bound the same way in each, and colunasData lists the four
 * dates. The insert leaves out each empty date, so textoInsercao picks one of sixteen texts by a
 * bit mask and caches it per writer. The update names every date and binds an empty one as NULL.
 */
#include "writers/classConversaoCliente.h"

#include "banco/Consulta.h"
#include "conversao/FormatoRegional.h"
#include "conversao/Hoje.h"
#include "conversao/Normalizadores.h"
#include "writers/RegrasDeCampo.h"

#include <iterator>
#include <stdexcept>

namespace {

using Registro = TConverteCliente::Registro;

// Each name serves as both the column and its parameter, so one entry gives ":name" in the
// statements and the key passed to the binders.
struct Coluna {
    const char* nome;
    /// The field bound to the column; null for `LimiteCredito`, the one number.
    std::string Registro::*campo;
};

// The columns that the insert and the update both write, in the order of
// both statements.
constexpr Coluna colunasComuns[] = {
    {"nome", &Registro::nome},
    {"nomefantasia", &Registro::nomefantasia},
    {"endereco", &Registro::endereco},
    {"bairro", &Registro::bairro},
    {"codcidade", &Registro::codcidade},
    {"estado", &Registro::estado},
    {"cep", &Registro::cep},
    {"cgccpf", &Registro::cgccpf},
    {"inscest", &Registro::inscest},
    {"pessoa_fj", &Registro::pessoa_fj},
    {"fone", &Registro::fone},
    {"fax", &Registro::fax},
    {"prefixcelular", &Registro::prefixcelular},
    {"celular", &Registro::celular},
    {"campolivre1", &Registro::campolivre1},
    {"campolivre2", &Registro::campolivre2},
    {"campolivre3", &Registro::campolivre3},
    {"campolivre4", &Registro::campolivre4},
    {"campolivre5", &Registro::campolivre5},
    {"campolivre6", &Registro::campolivre6},
    {"campolivre7", &Registro::campolivre7},
    {"campolivre8", &Registro::campolivre8},
    {"campolivre9", &Registro::campolivre9},
    {"campolivre10", &Registro::campolivre10},
    {"observacao", &Registro::observacao},
    {"email", &Registro::email},
    {"homepage", &Registro::homepage},
    {"enderecocob", &Registro::enderecocob},
    {"bairrocob", &Registro::bairrocob},
    {"cepcob", &Registro::cepcob},
    {"codcidadecob", &Registro::codcidadecob},
    {"estadocob", &Registro::estadocob},
    {"enderecoent", &Registro::enderecoent},
    {"bairroent", &Registro::bairroent},
    {"cepent", &Registro::cepent},
    {"codcidadeent", &Registro::codcidadeent},
    {"estadoent", &Registro::estadoent},
    {"codfornec", &Registro::codfornec},
    {"contato", &Registro::contato},
    {"CodSegmento", &Registro::CodSegmento},
    {"CodClasCli", &Registro::CodClasCli},
    {"CodVendend1", &Registro::CodVendend1},
    {"LimiteCredito", nullptr},
    {"nomesocio", &Registro::nomesocio},
};

// The date columns, in the order of both statements. Bit i of an insert
// variant tells that colunasData[i] takes part in it.
constexpr Coluna colunasData[] = {
    {"dt_nascimento", &Registro::dt_nascimento},
    {"dt_ultvenda", &Registro::dt_ultvenda},
    {"dt_cadastro", &Registro::dt_cadastro},
    {"DT_ValCad", &Registro::DT_ValCad},
};

// Parameter of the constant "N" columns (also spelled in textoAlteracao).
constexpr const char* parametroNao = "Nao";

// Double quotes are dropped, not replaced: 'a"b' becomes 'ab' and counts as two characters toward
// any width cut that follows.
std::string semAspas(std::string_view valor) { return semCaractere(valor, '"'); }

std::string barrasParaPontos(std::string_view texto)
{
    std::string saida(texto);
    for (char& c : saida)
        if (c == '/')
            c = '.';
    return saida;
}

/// Today as DD.MM.YYYY. The database reads these texts day first, so today's
/// date is written that way whatever the regional short date format is (a
/// month-first format would store the wrong day, or fail from day 13 on).
std::string hojeDiaPrimeiro()
{
    // When Hoje gives no date the result is empty, and an empty dt_cadastro is then left out of
    // the insert and bound as NULL by the update.
    const std::optional<DiaLocal> hoje = Hoje();
    if (!hoje)
        return {};
    return FormataDataNoPadrao("dd.mm.yyyy", hoje->ano, hoje->mes, hoje->dia);
}

// A city code: empty stays empty (no city), anything else becomes five
// characters.
std::string codigoCidade(std::string_view valor)
{
    // Quotes go first, then the cut to five, then the zero fill: '123' becomes '00123' and
    // '1234567' becomes '12345'.
    std::string codigo = semAspas(valor);
    if (codigo.empty())
        return codigo;
    return ZerosEsquerda(primeiros(std::move(codigo), 5), 5);
}

// Every date column is named whatever the fields hold, so one text serves every update, and Grava
// builds it once and keeps it in a static. The three constant columns share the single parameter
// :Nao.
std::string textoAlteracao()
{
    std::string sql = "Update Cliente Set ";
    for (const Coluna& coluna : colunasComuns)
        sql.append(coluna.nome).append(" = :").append(coluna.nome).append(", ");
    for (const Coluna& coluna : colunasData)
        sql.append(coluna.nome).append(" = :").append(coluna.nome).append(", ");
    // CliBloqueado is reset to "N" by an update, whatever the field holds.
    sql.append("Ativo = :Ativo, TipoCliente = :TipoCliente, CliBloqueado = :Nao, maladiretaeletr = :Nao, "
               "protestarcliente = :Nao Where codcliente = :codCliente");
    return sql;
}

} // namespace

TConverteCliente::TConverteCliente(Conexao& conexao, Operador& operador) : TConversao(conexao, operador)
{
    LimpaCampos();
}

TConverteCliente::~TConverteCliente() = default;

// Quotes are removed, the text is cut to 8 and zero-filled to 8, and LimpaInscricao runs last, so
// its output is what both statements use as the key.
void TConverteCliente::SetcodCliente(std::string_view valor)
{
    campos_.codCliente = LimpaInscricao(ZerosEsquerda(primeiros(semAspas(valor), 8), 8));
}

// Trimming comes before the cut, so leading blanks never use up the 60 characters.
void TConverteCliente::Setnome(std::string_view valor) { campos_.nome = primeiros(aparado(semAspas(valor)), 60); }

void TConverteCliente::Setnomefantasia(std::string_view valor)
{
    campos_.nomefantasia = primeiros(aparado(semAspas(valor)), 50);
}

void TConverteCliente::Setendereco(std::string_view valor)
{
    campos_.endereco = primeiros(aparado(semAspas(valor)), 60);
}

void TConverteCliente::Setenderecoent(std::string_view valor)
{
    campos_.enderecoent = primeiros(aparado(semAspas(valor)), 60);
}

void TConverteCliente::Setenderecocob(std::string_view valor)
{
    campos_.enderecocob = primeiros(aparado(semAspas(valor)), 60);
}

// Unlike bairrocob, these two keep their surrounding blanks, which count toward the 30.
void TConverteCliente::Setbairro(std::string_view valor) { campos_.bairro = primeiros(semAspas(valor), 30); }
void TConverteCliente::Setbairroent(std::string_view valor) { campos_.bairroent = primeiros(semAspas(valor), 30); }

void TConverteCliente::Setbairrocob(std::string_view valor)
{
    campos_.bairrocob = primeiros(aparado(semAspas(valor)), 30);
}

void TConverteCliente::Setcodcidade(std::string_view valor) { campos_.codcidade = codigoCidade(valor); }
void TConverteCliente::Setcodcidadeent(std::string_view valor) { campos_.codcidadeent = codigoCidade(valor); }
void TConverteCliente::Setcodcidadecob(std::string_view valor) { campos_.codcidadecob = codigoCidade(valor); }

void TConverteCliente::Setestado(std::string_view valor) { campos_.estado = primeiros(semAspas(valor), 2); }

void TConverteCliente::Setestadoent(std::string_view valor)
{
    campos_.estadoent = primeiros(aparado(semAspas(valor)), 2);
}

void TConverteCliente::Setestadocob(std::string_view valor) { campos_.estadocob = primeiros(semAspas(valor), 2); }

// LimpaInscricao runs before the cut, so the 8 characters are taken from its result, here and in
// the other two postal-code setters.
void TConverteCliente::Setcep(std::string_view valor) { campos_.cep = primeiros(LimpaInscricao(semAspas(valor)), 8); }

void TConverteCliente::Setcepent(std::string_view valor)
{
    campos_.cepent = primeiros(LimpaInscricao(semAspas(valor)), 8);
}

void TConverteCliente::Setcepcob(std::string_view valor)
{
    campos_.cepcob = primeiros(LimpaInscricao(semAspas(valor)), 8);
}

void TConverteCliente::Setcgccpf(std::string_view valor)
{
    campos_.cgccpf = primeiros(LimpaInscricao(semAspas(valor)), 18);
}

void TConverteCliente::Setinscest(std::string_view valor)
{
    campos_.inscest = primeiros(LimpaInscricao(semAspas(valor)), 15);
}

void TConverteCliente::Setpessoa_fj(std::string_view valor) { campos_.pessoa_fj = primeiros(semAspas(valor), 1); }

void TConverteCliente::Setfone(std::string_view valor)
{
    // An eight-digit number has no area code: two blanks stand in for it.
    std::string fone = semAspas(valor);
    // The length is tested after quote removal and before the cut: '12345678' becomes '  12345678'
    // (ten characters), while a nine-character number is kept as it came.
    if (fone.size() == 8)
        fone.insert(0, "  ");
    campos_.fone = primeiros(std::move(fone), 15);
}

void TConverteCliente::Setfax(std::string_view valor)
{
    campos_.fax = primeiros(LimpaInscricao(aparado(semAspas(valor))), 15);
}

void TConverteCliente::Setprefixcelular(std::string_view valor)
{
    campos_.prefixcelular = primeiros(semAspas(valor), 4);
}

void TConverteCliente::Setcelular(std::string_view valor) { campos_.celular = primeiros(semAspas(valor), 20); }
void TConverteCliente::Setemail(std::string_view valor) { campos_.email = primeiros(aparado(semAspas(valor)), 60); }

void TConverteCliente::Sethomepage(std::string_view valor)
{
    campos_.homepage = primeiros(aparado(semAspas(valor)), 30);
}

void TConverteCliente::SetAtivo(std::string_view valor) { campos_.Ativo = primeiros(semAspas(valor), 1); }

void TConverteCliente::SetCliBloqueado(std::string_view valor)
{
    campos_.CliBloqueado = primeiros(semAspas(valor), 1);
}

void TConverteCliente::SetTipoCliente(std::string_view valor) { campos_.TipoCliente = primeiros(semAspas(valor), 1); }

std::string TConverteCliente::textoData(std::string_view valor) const
{
    // The text '  -   -' is treated like empty text and also gives today's date.
    if (valor.empty() || valor == "  -   -")
        return hojeDiaPrimeiro();
    std::string data = barrasParaPontos(FormataData(valor));
    // A text FormataData cannot read is kept, but for its separators.
    if (data.empty())
        data = barrasParaPontos(valor);
    return data;
}

void TConverteCliente::Setdt_nascimento(std::string_view valor)
{
    // Empty is tested here before textoData, so an empty birth date stays empty instead of
    // becoming today; the text '  -   -' still reaches textoData and becomes today.
    campos_.dt_nascimento = valor.empty() ? std::string() : textoData(valor);
}

// Passed straight to textoData, so the '  -   -' text also becomes today, not only empty text.
void TConverteCliente::Setdt_cadastro(std::string_view valor) { campos_.dt_cadastro = textoData(valor); }

void TConverteCliente::Setobservacao(std::string_view valor)
{
    campos_.observacao = primeiros(semAspas(valor), 100);
}

void TConverteCliente::Setcampolivre1(std::string_view valor) { campos_.campolivre1 = primeiros(semAspas(valor), 20); }
void TConverteCliente::Setcampolivre2(std::string_view valor) { campos_.campolivre2 = primeiros(semAspas(valor), 20); }
void TConverteCliente::Setcampolivre3(std::string_view valor) { campos_.campolivre3 = primeiros(semAspas(valor), 60); }
void TConverteCliente::Setcampolivre4(std::string_view valor) { campos_.campolivre4 = primeiros(semAspas(valor), 60); }
void TConverteCliente::Setcampolivre5(std::string_view valor) { campos_.campolivre5 = primeiros(semAspas(valor), 40); }
void TConverteCliente::Setcampolivre6(std::string_view valor) { campos_.campolivre6 = primeiros(semAspas(valor), 40); }
void TConverteCliente::Setcampolivre7(std::string_view valor) { campos_.campolivre7 = primeiros(semAspas(valor), 40); }
void TConverteCliente::Setcampolivre8(std::string_view valor) { campos_.campolivre8 = primeiros(semAspas(valor), 40); }
void TConverteCliente::Setcampolivre9(std::string_view valor) { campos_.campolivre9 = primeiros(semAspas(valor), 40); }

void TConverteCliente::Setcampolivre10(std::string_view valor)
{
    campos_.campolivre10 = primeiros(semAspas(valor), 40);
}

// codfornec, contato, nomesocio, CodSegmento, CodClasCli, CodVendend1, dt_ultvenda, DT_ValCad and
// LimiteCredito have no setter. No code here assigns them, so they keep their empty or 0 starting
// values, and those two dates never join an insert.
void TConverteCliente::LimpaCampos()
{
    SetcodCliente("");
    Setnome("");
    Setnomefantasia("");
    Setendereco("");
    Setenderecoent("");
    Setenderecocob("");
    Setbairro("");
    Setbairroent("");
    Setbairrocob("");
    Setcodcidade("");
    Setcodcidadeent("");
    Setcodcidadecob("");
    Setestado("");
    Setestadoent("");
    Setestadocob("");
    Setcep("");
    Setcepent("");
    Setcepcob("");
    Setcgccpf("");
    Setinscest("");
    Setpessoa_fj("F");
    Setfone("");
    Setfax("");
    Setprefixcelular("");
    Setcelular("");
    Setemail("");
    Sethomepage("");
    SetAtivo("S");
    SetCliBloqueado("N");
    SetTipoCliente("");
    Setdt_nascimento("");
    // dt_cadastro asks Hoje at each reset, so a customer gets the date of the reset after the
    // previous Grava (or of construction), not of its own write, unless set again.
    Setdt_cadastro("");
    Setobservacao("");
    Setcampolivre1("");
    Setcampolivre2("");
    Setcampolivre3("");
    Setcampolivre4("");
    Setcampolivre5("");
    Setcampolivre6("");
    Setcampolivre7("");
    Setcampolivre8("");
    Setcampolivre9("");
    Setcampolivre10("");
}

const std::string& TConverteCliente::textoInsercao()
{
    // Bit i is set when colunasData[i] holds text: dt_nascimento and dt_cadastro present give 1 +
    // 4 = 5, selecting insercoes_[5]; four bits give the sixteen slots.
    unsigned variante = 0;
    for (unsigned i = 0; i < std::size(colunasData); ++i)
        if (!(campos_.*colunasData[i].campo).empty())
            variante |= 1u << i;
    std::string& sql = insercoes_[variante];
    // An empty slot means not built yet; a built text is never empty, so each variant is built at
    // most once per writer and returned by reference into insercoes_.
    if (!sql.empty())
        return sql;

    std::string colunas = "codCliente";
    std::string valores = ":codCliente";
    auto acrescenta = [&](const char* coluna, const char* parametro) {
        colunas.append(", ").append(coluna);
        valores.append(", :").append(parametro);
    };
    for (const Coluna& coluna : colunasComuns)
        acrescenta(coluna.nome, coluna.nome);
    for (unsigned i = 0; i < std::size(colunasData); ++i)
        if (variante & (1u << i))
            acrescenta(colunasData[i].nome, colunasData[i].nome);
    // CliBloqueado is its own parameter here, unlike in the update; Grava binds it in the insert
    // branch because ligaValoresComuns leaves it out.
    for (const char* coluna : {"Ativo", "CliBloqueado", "TipoCliente"})
        acrescenta(coluna, coluna);
    // Both columns take the one parameter :Nao, which ligaValoresComuns binds to "N".
    acrescenta("maladiretaeletr", parametroNao);
    acrescenta("protestarcliente", parametroNao);
    sql = "Insert Into Cliente (" + colunas + ") Values (" + valores + ")";
    return sql;
}

// Binds what both statements share: every common column, then Ativo, TipoCliente, codCliente (the
// inserted key or the update's Where) and :Nao.
void TConverteCliente::ligaValoresComuns(Consulta& comando)
{
    for (const Coluna& coluna : colunasComuns) {
        // A null campo always binds the value of LimiteCredito, so a second null entry in
        // colunasComuns would send that number under another column's name.
        if (coluna.campo)
            comando.setTexto(coluna.nome, campos_.*coluna.campo);
        else
            comando.setNumero(coluna.nome, campos_.LimiteCredito);
    }
    comando.setTexto("Ativo", campos_.Ativo);
    comando.setTexto("TipoCliente", campos_.TipoCliente);
    comando.setTexto("codCliente", campos_.codCliente);
    comando.setTexto(parametroNao, "N");
}

bool TConverteCliente::Grava(int tipo)
{
    Consulta& comando = QueryComando();
    if (tipo == gravaInsere) {
        // textoInsercao reads the same date fields that the loop below tests, so the chosen text
        // names exactly the dates that get bound.
        comando.setSQL(textoInsercao());
        ligaValoresComuns(comando);
        comando.setTexto("CliBloqueado", campos_.CliBloqueado);
        for (const Coluna& coluna : colunasData)
            if (!(campos_.*coluna.campo).empty())
                comando.setTexto(coluna.nome, campos_.*coluna.campo);
    } else if (tipo == gravaAltera) {
        // Built on the first update and shared by every writer, since the text depends on no
        // field.
        static const std::string alteracao = textoAlteracao();
        comando.setSQL(alteracao);
        ligaValoresComuns(comando);
        for (const Coluna& coluna : colunasData) {
            const std::string& data = campos_.*coluna.campo;
            // An empty date is sent as NULL, so an update clears a date the existing row had,
            // where an insert would leave the column out.
            if (data.empty())
                comando.setNulo(coluna.nome);
            else
                comando.setTexto(coluna.nome, data);
        }
    } else {
        // An unknown kind throws before anything is executed, and the fields are kept.
        throw std::invalid_argument("Tipo de gravação de cliente desconhecido: " + std::to_string(tipo) + ".");
    }
    comando.executa();
    LimpaCampos();
    return true;
}
