/*
 * Buffers one supplier row in a Registro, cleaning each value in its setter, and writes it with a
 * single parameterised insert into fornece. A file-local table pairs each column name with a
 * pointer to its Registro field. Both the SQL text and the binding loop in Grava walk that same
 * table, so columns, parameter names and bound values stay in one order. Callers set fields and
 * call Grava, which then resets the fields through LimpaCampos for the next supplier. The
 * constructor also runs LimpaCampos, so an unset field already holds its cleared value.
 */
#include "writers/classConverteFornecedor.h"

#include "banco/Consulta.h"
#include "conversao/Normalizadores.h"
#include "writers/RegrasDeCampo.h"

namespace {

using Registro = TConverteFornece::Registro;

// Pairs a column name with the Registro field bound to it. The name is both the column in the
// insert and its parameter name, so the two cannot drift apart.
struct Coluna {
    const char* nome;
    std::string Registro::*campo;
};

// The 29 columns of the insert, in its order; each is bound, as text, to the
// field of the same name.
constexpr Coluna colunas[] = {
    {"CodFornec", &Registro::CodFornec},
    {"Nome", &Registro::Nome},
    {"NomeFantasia", &Registro::NomeFantasia},
    {"Contato", &Registro::Contato},
    {"Endereco", &Registro::Endereco},
    {"Bairro", &Registro::Bairro},
    {"Cep", &Registro::Cep},
    {"CodCidade", &Registro::CodCidade},
    {"Numero", &Registro::Numero},
    {"Complemento", &Registro::Complemento},
    {"Estado", &Registro::Estado},
    {"InscMunicipal", &Registro::InscMunicipal},
    {"Pessoa_FJ", &Registro::Pessoa_FJ},
    {"CgcCpf", &Registro::CgcCpf},
    {"InscEst", &Registro::InscEst},
    {"observacao", &Registro::observacao},
    {"Fone", &Registro::Fone},
    {"Fax", &Registro::Fax},
    {"Celular", &Registro::Celular},
    {"Email", &Registro::Email},
    {"HomePage", &Registro::HomePage},
    {"CampoLivre1", &Registro::CampoLivre1},
    {"CampoLivre2", &Registro::CampoLivre2},
    {"codcliente", &Registro::codcliente},
    {"ativo", &Registro::ativo},
    {"TipoFornece", &Registro::TipoFornece},
    {"contacx", &Registro::contacx},
    {"ctctbred", &Registro::ctctbred},
    {"codmunicipio", &Registro::codmunicipio},
};

// Walks colunas in order, giving for the first two entries "Insert Into fornece (CodFornec, Nome,
// ...) Values (:CodFornec, :Nome, ...)". Adding a column means adding one row to colunas.
std::string textoInsercao()
{
    std::string nomes;
    std::string parametros;
    for (const Coluna& coluna : colunas) {
        // nomes and parametros grow together, so checking one is enough. It is empty only before
        // the first column, which keeps a separator off the front.
        if (!nomes.empty()) {
            nomes += ", ";
            parametros += ", ";
        }
        nomes += coluna.nome;
        parametros.append(":").append(coluna.nome);
    }
    return "Insert Into fornece (" + nomes + ") Values (" + parametros + ")";
}

// Every setter below except Setativo passes its input through here first.
std::string semApostrofos(std::string_view valor) { return semCaractere(valor, '\''); }

} // namespace

// LimpaCampos runs here so the fields start as they are after a Grava; for example, CodFornec is
// already zero-filled before any setter is called.
TConverteFornece::TConverteFornece(Conexao& conexao, Operador& operador) : TConversao(conexao, operador)
{
    LimpaCampos();
}

void TConverteFornece::SetCodFornec(std::string_view valor)
{
    // Apostrophes are removed before the zero-fill, so they never count toward the width of six.
    campos_.CodFornec = ZerosEsquerda(semApostrofos(valor), 6);
}

// Trimmed before the cut, so the 50 counts characters after trimming but a blank left at the cut
// stays. Complemento does the reverse.
void TConverteFornece::SetNome(std::string_view valor) { campos_.Nome = primeiros(aparado(semApostrofos(valor)), 50); }

void TConverteFornece::SetNomeFantasia(std::string_view valor)
{
    campos_.NomeFantasia = primeiros(aparado(semApostrofos(valor)), 40);
}

void TConverteFornece::SetContato(std::string_view valor)
{
    campos_.Contato = primeiros(aparado(semApostrofos(valor)), 30);
}

// Not trimmed, so leading and trailing blanks are kept and count toward the 50.
void TConverteFornece::SetEndereco(std::string_view valor) { campos_.Endereco = primeiros(semApostrofos(valor), 50); }

void TConverteFornece::SetBairro(std::string_view valor)
{
    campos_.Bairro = primeiros(aparado(semApostrofos(valor)), 30);
}

void TConverteFornece::SetCep(std::string_view valor) { campos_.Cep = primeiros(semApostrofos(valor), 8); }

void TConverteFornece::SetCodCidade(std::string_view valor)
{
    // Empty means no city and stays empty rather than "00000".
    std::string codigo = semApostrofos(valor);
    // Cut to five before padding, so "12" becomes "00012" and "1234567" becomes "12345".
    campos_.CodCidade = codigo.empty() ? codigo : ZerosEsquerda(primeiros(std::move(codigo), 5), 5);
}

void TConverteFornece::SetNumero(std::string_view valor) { campos_.Numero = primeiros(semApostrofos(valor), 10); }

void TConverteFornece::SetComplemento(std::string_view valor)
{
    // Cut first, then trimmed: a blank at the cut does not survive.
    campos_.Complemento = aparado(primeiros(semApostrofos(valor), 60));
}

void TConverteFornece::SetEstado(std::string_view valor) { campos_.Estado = primeiros(semApostrofos(valor), 2); }

void TConverteFornece::SetInscMunicipal(std::string_view valor)
{
    // LimpaInscricao runs before the cut, so the 15 applies to the cleaned text rather than the
    // raw input.
    campos_.InscMunicipal = primeiros(LimpaInscricao(semApostrofos(valor)), 15);
}

void TConverteFornece::SetPessoa_FJ(std::string_view valor) { campos_.Pessoa_FJ = semApostrofos(valor); }

void TConverteFornece::SetCgcCpf(std::string_view valor)
{
    // Same order as InscMunicipal, with 14 as the limit.
    campos_.CgcCpf = primeiros(LimpaInscricao(semApostrofos(valor)), 14);
}

void TConverteFornece::SetInscEst(std::string_view valor)
{
    campos_.InscEst = primeiros(LimpaInscricao(semApostrofos(valor)), 15);
}

void TConverteFornece::SetFone(std::string_view valor) { campos_.Fone = primeiros(semApostrofos(valor), 15); }
void TConverteFornece::SetFax(std::string_view valor) { campos_.Fax = primeiros(semApostrofos(valor), 15); }

void TConverteFornece::SetCelular(std::string_view valor)
{
    campos_.Celular = primeiros(LimpaInscricao(semApostrofos(valor)), 15);
}

// Trimmed but not cut, so a value of any length reaches the insert.
void TConverteFornece::SetEmail(std::string_view valor) { campos_.Email = aparado(semApostrofos(valor)); }
void TConverteFornece::SetHomePage(std::string_view valor) { campos_.HomePage = primeiros(semApostrofos(valor), 30); }

void TConverteFornece::SetCampoLivre1(std::string_view valor)
{
    campos_.CampoLivre1 = primeiros(aparado(semApostrofos(valor)), 20);
}

void TConverteFornece::SetCampoLivre2(std::string_view valor)
{
    campos_.CampoLivre2 = primeiros(aparado(semApostrofos(valor)), 20);
}

void TConverteFornece::Setobservacao(std::string_view valor)
{
    campos_.observacao = primeiros(semApostrofos(valor), 100);
}

void TConverteFornece::Setativo(std::string_view valor)
{
    // substr(0, 1) on empty input yields empty, so an empty value clears the flag rather than
    // failing.
    campos_.ativo = Maiusculas(valor.substr(0, 1));
}

void TConverteFornece::SetTipoFornece(std::string_view valor) { campos_.TipoFornece = semApostrofos(valor); }

void TConverteFornece::Setcodmunicipio(std::string_view valor)
{
    // Padded to seven and then cut to seven; empty input becomes seven zeros.
    campos_.codmunicipio = primeiros(ZerosEsquerda(semApostrofos(valor), 7), 7);
}

// Setativo is not called, so ativo carries over from one supplier to the next until it is set
// again. codcliente, contacx and ctctbred have no setter and are not touched here.
void TConverteFornece::LimpaCampos()
{
    SetCodFornec("");
    SetNome("");
    SetNomeFantasia("");
    SetContato("");
    SetEndereco("");
    SetBairro("");
    SetCep("");
    SetCodCidade("");
    SetNumero("");
    SetComplemento("");
    SetEstado("");
    SetInscMunicipal("");
    SetPessoa_FJ("");
    SetCgcCpf("");
    SetInscEst("");
    SetFone("");
    SetFax("");
    SetCelular("");
    SetEmail("");
    SetHomePage("");
    SetCampoLivre1("");
    SetCampoLivre2("");
    Setobservacao("");
    SetTipoFornece("");
    Setcodmunicipio("");
}

// The SQL, its parameters and executa all go through the one QueryComando object. LimpaCampos runs
// only after executa returns, so if executa throws, the held supplier is left as it was.
void TConverteFornece::Grava()
{
    // Built on the first call only; a function-local static is initialised once, even with
    // concurrent callers.
    static const std::string insercao = textoInsercao();
    Consulta& comando = QueryComando();
    comando.setSQL(insercao);
    for (const Coluna& coluna : colunas)
        comando.setTexto(coluna.nome, campos_.*coluna.campo);
    comando.executa();
    LimpaCampos();
}
