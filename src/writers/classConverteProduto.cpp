/*
 * Buffers one product row in a Registro and inserts it into Produto with a parameterised
 * statement. A file-local table lists every column with a typed pointer to its field. The insert
 * text and the binding loop both walk this table, and a std::variant over the pointer types picks
 * setTexto, setNumero, setInteiro or setData for each column. Three date columns are optional:
 * Grava folds which of them hold a value into a three-bit variant, builds or reuses the insert
 * text for that variant, and binds only the columns it names. After execution, the fields return
 * to their defaults through LimpaCampos, which the constructor also runs.
 */
#include "writers/classConverteProduto.h"

#include "banco/Consulta.h"
#include "banco/Data.h"
#include "conversao/FormatoRegional.h"
#include "conversao/Normalizadores.h"

#include <variant>

namespace {

using Registro = TConverteProduto::Registro;
using DataHora = TConverteProduto::DataHora;

/// One column of the insert and the field bound to it.
struct Coluna {
    // Used both as the column name and, with a leading colon, as its parameter name.
    const char* nome;
    // The alternative held decides how Grava binds the column: as text, as a floating number, as a
    // 32-bit integer, or as a date taken from a DataHora.
    std::variant<std::string Registro::*, double Registro::*, std::int32_t Registro::*, DataHora Registro::*> campo;
    /// For the three date columns that take part only when they hold a value:
    /// their bit in the insert's variant; -1 for the columns always written.
    int bitOpcional = -1;
};

// The columns of the insert, in order. Bit 0 is DT_CADASTRO, bit 1
// Data_Ult_Ent1, bit 2 Data_Ult_Reajuste.
const Coluna colunas[] = {
    // 1 to 10
    {"CODPROD", &Registro::CODPROD},
    {"TIPOPROD", &Registro::TIPOPROD},
    {"ATIVO", &Registro::ATIVO},
    {"PRODBLOQUEADO", &Registro::PRODBLOQUEADO},
    {"CONTROLESERIE", &Registro::CONTROLESERIE},
    {"REFERENCIA", &Registro::REFERENCIA},
    {"REFFABRICANTE", &Registro::REFFABRICANTE},
    {"DESCRICAO", &Registro::DESCRICAO},
    {"DESCRICAO2", &Registro::DESCRICAO2},
    {"DESCRICAO3", &Registro::DESCRICAO3},
    // 11 to 20
    {"FORNEC_ULT_ENT1", &Registro::FORNEC_ULT_ENT1},
    {"CODGRUPO", &Registro::CODGRUPO},
    {"CODSUBGRUPO", &Registro::CODSUBGRUPO},
    {"PRINCIPALFORNEC", &Registro::PRINCIPALFORNEC},
    {"EMBALAGEM", &Registro::EMBALAGEM},
    {"CODFABRIC", &Registro::CODFABRIC},
    {"OBSERVACAO", &Registro::OBSERVACAO},
    {"CODLOCAL", &Registro::CODLOCAL},
    {"CODCLASFIS", &Registro::CODCLASFIS},
    {"ALIQICMSREG00", &Registro::ALIQICMSREG00},
    // 21 to 30
    {"BASEICMSREG00", &Registro::BASEICMSREG00},
    {"BASEICMSREG02", &Registro::BASEICMSREG02},
    {"CODTRIBUT00", &Registro::CODTRIBUT00},
    {"CODTRIBUT01", &Registro::CODTRIBUT01},
    {"ALIQICMSPDV", &Registro::ALIQICMSPDV},
    {"SUBSTRIB", &Registro::SUBSTRIB},
    {"AliqIpi", &Registro::AliqIpi},
    {"AliqISS", &Registro::AliqISS},
    {"PESO", &Registro::PESO},
    {"UNIDADEENT", &Registro::UNIDADEENT},
    // 31 to 40
    {"UNIDADESAIDA", &Registro::UNIDADESAIDA},
    {"CodFamilia", &Registro::CodFamilia},
    {"CodTipoProduto", &Registro::CodTipoProduto},
    {"CodVolume", &Registro::CodVolume},
    {"TipoEntrega", &Registro::TipoEntrega},
    {"CodGeneroItem", &Registro::CodGeneroItem},
    {"PRECO", &Registro::PRECO},
    {"DESCRICAOPRECO", &Registro::DESCRICAOPRECO},
    {"PRECO2", &Registro::PRECO2},
    {"DESCRICAOPRECO2", &Registro::DESCRICAOPRECO2},
    // 41 to 50
    {"PRECO3", &Registro::PRECO3},
    {"DESCRICAOPRECO3", &Registro::DESCRICAOPRECO3},
    {"PRECO4", &Registro::PRECO4},
    {"DESCRICAOPRECO4", &Registro::DESCRICAOPRECO4},
    {"Pr_Ult_Ent1", &Registro::Pr_Ult_Ent1},
    {"Lucro", &Registro::Lucro},
    {"Lucro2", &Registro::Lucro2},
    {"Lucro3", &Registro::Lucro3},
    {"Lucro4", &Registro::Lucro4},
    {"EstMinimo", &Registro::EstMinimo},
    // 51 to 60
    {"EstMaximo", &Registro::EstMaximo},
    {"Comissao", &Registro::Comissao},
    {"Perc_Iva", &Registro::Perc_Iva},
    {"FatorConversao", &Registro::FatorConversao},
    {"MultDivide", &Registro::MultDivide},
    {"ValorIpi", &Registro::ValorIpi},
    {"PrecoPromo", &Registro::PrecoPromo},
    {"DT_CADASTRO", &Registro::DT_CADASTRO, 0},
    {"Data_Ult_Ent1", &Registro::Data_Ult_Ent1, 1},
    {"Data_Ult_Reajuste", &Registro::Data_Ult_Reajuste, 2},
    // 61 to 70
    {"Fracionado", &Registro::Fracionado},
    {"CAMPOLIVRE1", &Registro::CAMPOLIVRE1},
    {"CAMPOLIVRE2", &Registro::CAMPOLIVRE2},
    {"CAMPOLIVRE3", &Registro::CAMPOLIVRE3},
    {"CAMPOLIVRE4", &Registro::CAMPOLIVRE4},
    {"mensagem00", &Registro::mensagem00},
    {"aliqicmsreg01", &Registro::aliqicmsreg01},
    {"BaseIcmsReg01", &Registro::BaseIcmsReg01},
    {"mensagem01", &Registro::mensagem01},
    {"aliqicmsreg02", &Registro::aliqicmsreg02},
    // 71 to 80
    {"CODTRIBUT02", &Registro::CODTRIBUT02},
    {"mensagem02", &Registro::mensagem02},
    {"aliqicmsreg03", &Registro::aliqicmsreg03},
    {"BaseIcmsReg03", &Registro::BaseIcmsReg03},
    {"CODTRIBUT03", &Registro::CODTRIBUT03},
    {"mensagem03", &Registro::mensagem03},
    {"AliqIcmsDiversos", &Registro::AliqIcmsDiversos},
    {"BaseIcmsdiversos", &Registro::BaseIcmsdiversos},
    {"CodTributDiversos", &Registro::CodTributDiversos},
    {"MensagemDiversos", &Registro::MensagemDiversos},
    // 81 to 90
    {"lucrosubstrib", &Registro::lucrosubstrib},
    {"substribsaida", &Registro::substribsaida},
    {"percbasesubstribsaida", &Registro::percbasesubstribsaida},
    {"PercIcmsSubsTribSaida", &Registro::PercIcmsSubsTribSaida},
    {"substribsaidaR1", &Registro::substribsaidaR1},
    {"percbasesubstribsaidaR1", &Registro::percbasesubstribsaidaR1},
    {"PercIcmsSubsTribSaidaR1", &Registro::PercIcmsSubsTribSaidaR1},
    {"substribsaidaR2", &Registro::substribsaidaR2},
    {"percbasesubstribsaidaR2", &Registro::percbasesubstribsaidaR2},
    {"PercIcmsSubsTribSaidaR2", &Registro::PercIcmsSubsTribSaidaR2},
    // 91 to 98
    {"substribsaidaR3", &Registro::substribsaidaR3},
    {"percbasesubstribsaidaR3", &Registro::percbasesubstribsaidaR3},
    {"PercIcmsSubsTribSaidaR3", &Registro::PercIcmsSubsTribSaidaR3},
    {"substribsaidaR4", &Registro::substribsaidaR4},
    {"percbasesubstribsaidaR4", &Registro::percbasesubstribsaidaR4},
    {"ControleLote", &Registro::ControleLote},
    {"PercIcmsSubsTribSaidaR4", &Registro::PercIcmsSubsTribSaidaR4},
    {"grade", &Registro::grade},
};

// Masks for bitOpcional 0, 1 and 2. Grava ORs them into the variant, so variants run from 0 to 7
// and each one selects its own insert text.
constexpr unsigned bitDT_CADASTRO = 1u << 0;
constexpr unsigned bitData_Ult_Ent1 = 1u << 1;
constexpr unsigned bitData_Ult_Reajuste = 1u << 2;

// True for every column whose bitOpcional is -1, and for an optional date column only when its bit
// is set. For example, with variante 0b101, DT_CADASTRO and Data_Ult_Reajuste enter and
// Data_Ult_Ent1 is left out.
bool entra(const Coluna& coluna, unsigned variante)
{
    return coluna.bitOpcional < 0 || (variante & (1u << coluna.bitOpcional)) != 0;
}

// substr clamps the count, so text shorter than quantos comes back whole and empty stays empty.
std::string primeiros(std::string_view texto, std::size_t quantos) { return std::string(texto.substr(0, quantos)); }

/// Zero-filled to `largura`, unless empty: an empty code stays empty.
std::string zerosSeHouver(std::string_view texto, int largura)
{
    // With width 3, "7" becomes "007" while "" stays "", where ZerosEsquerda alone would fill an
    // empty code with zeros.
    return texto.empty() ? std::string() : ZerosEsquerda(texto, largura);
}

/// The calendar date of a date and time.
Data dataDe(DataHora valor)
{
    // floor to days drops the time of day. Using floor rather than a truncating cast also keeps
    // instants before the epoch on their own calendar day.
    const std::chrono::year_month_day dia{std::chrono::floor<std::chrono::days>(valor)};
    return Data{static_cast<int>(dia.year()), static_cast<int>(static_cast<unsigned>(dia.month())),
                static_cast<int>(static_cast<unsigned>(dia.day()))};
}

// Merges the lambdas given to it into one overloaded callable, so std::visit picks the case
// matching the member pointer type held by the column.
template <typename... Casos>
struct Visitante : Casos... {
    using Casos::operator()...;
};

} // namespace

// Data_Ult_Ent1, Data_Ult_Reajuste, Pr_Ult_Ent1, Fracionado and MultDivide are initialised from
// the matching campos_ fields, which gives callers access to fields that have no setter in this
// class.
TConverteProduto::TConverteProduto(Conexao& conexao, Operador& operador)
    : TConversao(conexao, operador),
      Data_Ult_Ent1(campos_.Data_Ult_Ent1),
      Data_Ult_Reajuste(campos_.Data_Ult_Reajuste),
      Pr_Ult_Ent1(campos_.Pr_Ult_Ent1),
      Fracionado(campos_.Fracionado),
      MultDivide(campos_.MultDivide)
{
    // Every date written as text from here on reads day first, as the
    // database expects it.
    DefineFormatoDataCurta("dd/mm/yyyy");
    // Runs after the date format is set, so the fields start at their defaults before any setter
    // is called: "UN" units, ATIVO "S" and no optional dates.
    LimpaCampos();
}

TConverteProduto::~TConverteProduto() = default;

// Apara runs first, then the cut to six, then the zero-fill to six. Empty input therefore becomes
// six zeros rather than staying empty, unlike the codes that use zerosSeHouver.
void TConverteProduto::SetCODPROD(std::string_view valor) { campos_.CODPROD = ZerosEsquerda(primeiros(Apara(valor), 6), 6); }
// Cut to 50 before Apara, the reverse of REFFABRICANTE, so Apara sees only the characters that
// fit.
void TConverteProduto::SetDESCRICAO(std::string_view valor) { campos_.DESCRICAO = std::string(Apara(primeiros(valor, 50))); }
void TConverteProduto::SetDESCRICAO2(std::string_view valor) { campos_.DESCRICAO2 = primeiros(valor, 50); }
void TConverteProduto::SetDESCRICAO3(std::string_view valor) { campos_.DESCRICAO3 = primeiros(valor, 50); }
// Stored whole, with no cut; the same holds for the other setters that only construct a
// std::string.
void TConverteProduto::SetREFERENCIA(std::string_view valor) { campos_.REFERENCIA = std::string(valor); }
void TConverteProduto::SetREFFABRICANTE(std::string_view valor) { campos_.REFFABRICANTE = primeiros(Apara(valor), 20); }
// Zero-filled to six only when non-empty and never cut, so an empty principal supplier stays
// empty.
void TConverteProduto::SetPRINCIPALFORNEC(std::string_view valor) { campos_.PRINCIPALFORNEC = zerosSeHouver(Apara(valor), 6); }
// Cut to three before the zero-fill, so "12345" gives "123" and "5" gives "005".
void TConverteProduto::SetCODGRUPO(std::string_view valor) { campos_.CODGRUPO = zerosSeHouver(primeiros(Apara(valor), 3), 3); }
// Unlike CODGRUPO, there is no Apara and no cut before the zero-fill.
void TConverteProduto::SetCODSUBGRUPO(std::string_view valor) { campos_.CODSUBGRUPO = zerosSeHouver(valor, 3); }
// LimpaCampos sets this and UNIDADESAIDA to "UN" rather than to empty.
void TConverteProduto::SetUNIDADEENT(std::string_view valor) { campos_.UNIDADEENT = primeiros(valor, 6); }
void TConverteProduto::SetUNIDADESAIDA(std::string_view valor) { campos_.UNIDADESAIDA = primeiros(valor, 6); }
void TConverteProduto::SetCodFamilia(std::string_view valor) { campos_.CodFamilia = primeiros(valor, 2); }
void TConverteProduto::SetCodTipoProduto(std::string_view valor) { campos_.CodTipoProduto = primeiros(valor, 2); }
void TConverteProduto::SetDESCRICAOPRECO(std::string_view valor) { campos_.DESCRICAOPRECO = primeiros(valor, 10); }
void TConverteProduto::SetDESCRICAOPRECO2(std::string_view valor) { campos_.DESCRICAOPRECO2 = primeiros(valor, 10); }
void TConverteProduto::SetDESCRICAOPRECO3(std::string_view valor) { campos_.DESCRICAOPRECO3 = primeiros(valor, 10); }
void TConverteProduto::SetDESCRICAOPRECO4(std::string_view valor) { campos_.DESCRICAOPRECO4 = primeiros(valor, 10); }
void TConverteProduto::SetCODLOCAL(std::string_view valor) { campos_.CODLOCAL = primeiros(valor, 8); }
void TConverteProduto::SetCAMPOLIVRE1(std::string_view valor) { campos_.CAMPOLIVRE1 = primeiros(Apara(valor), 20); }
void TConverteProduto::SetCAMPOLIVRE2(std::string_view valor) { campos_.CAMPOLIVRE2 = primeiros(Apara(valor), 20); }
void TConverteProduto::SetCAMPOLIVRE3(std::string_view valor) { campos_.CAMPOLIVRE3 = primeiros(Apara(valor), 50); }
void TConverteProduto::SetCAMPOLIVRE4(std::string_view valor) { campos_.CAMPOLIVRE4 = primeiros(Apara(valor), 50); }
void TConverteProduto::SetOBSERVACAO(std::string_view valor) { campos_.OBSERVACAO = std::string(valor); }
void TConverteProduto::SetCONTROLESERIE(std::string_view valor) { campos_.CONTROLESERIE = std::string(valor); }
// Keeps only the first character; empty input leaves ATIVO empty.
void TConverteProduto::SetATIVO(std::string_view valor) { campos_.ATIVO = primeiros(valor, 1); }
void TConverteProduto::SetTIPOPROD(std::string_view valor) { campos_.TIPOPROD = std::string(valor); }
void TConverteProduto::SetPRODBLOQUEADO(std::string_view valor) { campos_.PRODBLOQUEADO = std::string(valor); }
// Zero-filled to four when non-empty; the tax code setters below use a width of three.
void TConverteProduto::SetCODCLASFIS(std::string_view valor) { campos_.CODCLASFIS = zerosSeHouver(Apara(valor), 4); }
void TConverteProduto::SetCODTRIBUT00(std::string_view valor) { campos_.CODTRIBUT00 = zerosSeHouver(Apara(valor), 3); }
// Stored as text. An empty value leaves DT_CADASTRO out of the insert entirely, because Grava
// tests it for emptiness when choosing the variant.
void TConverteProduto::SetDT_CADASTRO(std::string_view valor) { campos_.DT_CADASTRO = std::string(valor); }
void TConverteProduto::SetEMBALAGEM(std::string_view valor) { campos_.EMBALAGEM = primeiros(Apara(valor), 15); }
// Stored as given, with no Apara, cut or zero-fill, unlike PRINCIPALFORNEC.
void TConverteProduto::SetFORNEC_ULT_ENT1(std::string_view valor) { campos_.FORNEC_ULT_ENT1 = std::string(valor); }
void TConverteProduto::SetCODFABRIC(std::string_view valor) { campos_.CODFABRIC = zerosSeHouver(Apara(valor), 3); }
void TConverteProduto::SetCodVolume(std::string_view valor) { campos_.CodVolume = primeiros(valor, 3); }
// Only the first character is kept.
void TConverteProduto::SetTipoEntrega(std::string_view valor) { campos_.TipoEntrega = primeiros(valor, 1); }
// The four mensagem setters and SetMensagemDiversos keep their text whole.
void TConverteProduto::Setmensagem00(std::string_view valor) { campos_.mensagem00 = std::string(valor); }
void TConverteProduto::Setmensagem01(std::string_view valor) { campos_.mensagem01 = std::string(valor); }
void TConverteProduto::SetCODTRIBUT02(std::string_view valor) { campos_.CODTRIBUT02 = zerosSeHouver(Apara(valor), 3); }
void TConverteProduto::SetCODTRIBUT03(std::string_view valor) { campos_.CODTRIBUT03 = zerosSeHouver(Apara(valor), 3); }
void TConverteProduto::Setmensagem02(std::string_view valor) { campos_.mensagem02 = std::string(valor); }
void TConverteProduto::Setmensagem03(std::string_view valor) { campos_.mensagem03 = std::string(valor); }
void TConverteProduto::SetControleLote(std::string_view valor) { campos_.ControleLote = std::string(valor); }
void TConverteProduto::SetCodTributDiversos(std::string_view valor) { campos_.CodTributDiversos = zerosSeHouver(Apara(valor), 3); }
void TConverteProduto::SetMensagemDiversos(std::string_view valor) { campos_.MensagemDiversos = std::string(valor); }
// The four substribsaida setters store text as given, while their percentage companions below take
// numbers.
void TConverteProduto::SetsubstribsaidaR1(std::string_view valor) { campos_.substribsaidaR1 = std::string(valor); }
void TConverteProduto::SetsubstribsaidaR2(std::string_view valor) { campos_.substribsaidaR2 = std::string(valor); }
void TConverteProduto::SetsubstribsaidaR3(std::string_view valor) { campos_.substribsaidaR3 = std::string(valor); }
void TConverteProduto::SetsubstribsaidaR4(std::string_view valor) { campos_.substribsaidaR4 = std::string(valor); }
void TConverteProduto::SetSUBSTRIB(std::string_view valor) { campos_.SUBSTRIB = std::string(valor); }
void TConverteProduto::Setsubstribsaida(std::string_view valor) { campos_.substribsaida = std::string(valor); }
void TConverteProduto::SetCODTRIBUT01(std::string_view valor) { campos_.CODTRIBUT01 = zerosSeHouver(Apara(valor), 3); }
void TConverteProduto::SetCodGeneroItem(std::string_view valor) { campos_.CodGeneroItem = std::string(valor); }
// The numeric setters store the double unchanged, and Grava binds it with setNumero.
void TConverteProduto::SetPRECO(double valor) { campos_.PRECO = valor; }
void TConverteProduto::SetPRECO2(double valor) { campos_.PRECO2 = valor; }
void TConverteProduto::SetPRECO3(double valor) { campos_.PRECO3 = valor; }
void TConverteProduto::SetPRECO4(double valor) { campos_.PRECO4 = valor; }
void TConverteProduto::SetPESO(double valor) { campos_.PESO = valor; }
void TConverteProduto::SetALIQICMSREG00(double valor) { campos_.ALIQICMSREG00 = valor; }
void TConverteProduto::SetBASEICMSREG00(double valor) { campos_.BASEICMSREG00 = valor; }
void TConverteProduto::SetALIQICMSPDV(double valor) { campos_.ALIQICMSPDV = valor; }
void TConverteProduto::SetValorIpi(double valor) { campos_.ValorIpi = valor; }
void TConverteProduto::Setaliqicmsreg02(double valor) { campos_.aliqicmsreg02 = valor; }
void TConverteProduto::SetAliqIcmsDiversos(double valor) { campos_.AliqIcmsDiversos = valor; }
void TConverteProduto::SetBaseIcmsdiversos(double valor) { campos_.BaseIcmsdiversos = valor; }
void TConverteProduto::SetpercbasesubstribsaidaR1(double valor) { campos_.percbasesubstribsaidaR1 = valor; }
void TConverteProduto::SetPercIcmsSubsTribSaidaR1(double valor) { campos_.PercIcmsSubsTribSaidaR1 = valor; }
void TConverteProduto::SetpercbasesubstribsaidaR2(double valor) { campos_.percbasesubstribsaidaR2 = valor; }
void TConverteProduto::SetPercIcmsSubsTribSaidaR2(double valor) { campos_.PercIcmsSubsTribSaidaR2 = valor; }
void TConverteProduto::SetpercbasesubstribsaidaR3(double valor) { campos_.percbasesubstribsaidaR3 = valor; }
void TConverteProduto::SetPercIcmsSubsTribSaidaR3(double valor) { campos_.PercIcmsSubsTribSaidaR3 = valor; }
void TConverteProduto::SetpercbasesubstribsaidaR4(double valor) { campos_.percbasesubstribsaidaR4 = valor; }
void TConverteProduto::SetPercIcmsSubsTribSaidaR4(double valor) { campos_.PercIcmsSubsTribSaidaR4 = valor; }
void TConverteProduto::SetPrecoPromo(double valor) { campos_.PrecoPromo = valor; }
void TConverteProduto::SetAliqIpi(double valor) { campos_.AliqIpi = valor; }
void TConverteProduto::SetAliqISS(double valor) { campos_.AliqISS = valor; }
void TConverteProduto::SetLucro(double valor) { campos_.Lucro = valor; }
void TConverteProduto::SetLucro2(double valor) { campos_.Lucro2 = valor; }
void TConverteProduto::SetLucro3(double valor) { campos_.Lucro3 = valor; }
void TConverteProduto::SetEstMinimo(double valor) { campos_.EstMinimo = valor; }
void TConverteProduto::SetEstMaximo(double valor) { campos_.EstMaximo = valor; }
void TConverteProduto::Setaliqicmsreg01(double valor) { campos_.aliqicmsreg01 = valor; }
void TConverteProduto::SetBaseIcmsReg01(double valor) { campos_.BaseIcmsReg01 = valor; }
void TConverteProduto::Setaliqicmsreg03(double valor) { campos_.aliqicmsreg03 = valor; }
void TConverteProduto::Setlucrosubstrib(double valor) { campos_.lucrosubstrib = valor; }
void TConverteProduto::Setpercbasesubstribsaida(double valor) { campos_.percbasesubstribsaida = valor; }
void TConverteProduto::SetPercIcmsSubsTribSaida(double valor) { campos_.PercIcmsSubsTribSaida = valor; }
void TConverteProduto::SetComissao(double valor) { campos_.Comissao = valor; }
void TConverteProduto::SetLucro4(double valor) { campos_.Lucro4 = valor; }
void TConverteProduto::SetBASEICMSREG02(double valor) { campos_.BASEICMSREG02 = valor; }
void TConverteProduto::SetBaseIcmsReg03(double valor) { campos_.BaseIcmsReg03 = valor; }
void TConverteProduto::SetPerc_Iva(double valor) { campos_.Perc_Iva = valor; }
void TConverteProduto::SetFatorConversao(double valor) { campos_.FatorConversao = valor; }
// The only integer field; Grava binds it with setInteiro.
void TConverteProduto::Setgrade(std::int32_t valor) { campos_.grade = valor; }

// Resets the fields to the values a new product starts with: empty text, zero numbers, no optional
// dates, "UN" for both units, and "S", "R" and "N" for ATIVO, TIPOPROD and PRODBLOQUEADO.
// Pr_Ult_Ent1 and MultDivide are not touched, so they keep whatever was last written through their
// members.
void TConverteProduto::LimpaCampos()
{
    // semData marks a date as absent; Grava leaves a date column out while it still equals
    // semData.
    Data_Ult_Ent1 = semData;
    Data_Ult_Reajuste = semData;
    SetCODPROD("");
    SetDESCRICAO("");
    SetDESCRICAO2("");
    SetDESCRICAO3("");
    SetREFERENCIA("");
    SetREFFABRICANTE("");
    SetPRINCIPALFORNEC("");
    SetCODGRUPO("");
    SetCODSUBGRUPO("");
    SetUNIDADEENT("UN");
    SetUNIDADESAIDA("UN");
    SetCodFamilia("");
    SetCodTipoProduto("");
    SetDESCRICAOPRECO("");
    SetDESCRICAOPRECO2("");
    SetDESCRICAOPRECO3("");
    SetDESCRICAOPRECO4("");
    SetCODLOCAL("");
    SetCAMPOLIVRE1("");
    SetCAMPOLIVRE2("");
    SetCAMPOLIVRE3("");
    SetCAMPOLIVRE4("");
    SetOBSERVACAO("");
    SetCONTROLESERIE("");
    SetATIVO("S");
    SetTIPOPROD("R");
    SetPRODBLOQUEADO("N");
    SetCODCLASFIS("");
    SetCODTRIBUT00("");
    SetDT_CADASTRO("");
    SetEMBALAGEM("");
    SetFORNEC_ULT_ENT1("");
    SetCODFABRIC("");
    SetCodVolume("");
    SetTipoEntrega("");
    Setmensagem00("");
    Setmensagem01("");
    SetCODTRIBUT02("");
    SetCODTRIBUT03("");
    Setmensagem02("");
    Setmensagem03("");
    SetControleLote("");
    SetCodTributDiversos("");
    SetMensagemDiversos("");
    SetsubstribsaidaR1("");
    SetsubstribsaidaR2("");
    SetsubstribsaidaR3("");
    SetsubstribsaidaR4("");
    SetPRECO(0);
    SetPRECO2(0);
    SetPRECO3(0);
    SetPRECO4(0);
    SetPESO(0);
    SetALIQICMSREG00(0);
    SetBASEICMSREG00(0);
    SetALIQICMSPDV(0);
    SetValorIpi(0);
    Setaliqicmsreg02(0);
    SetAliqIcmsDiversos(0);
    SetBaseIcmsdiversos(0);
    SetpercbasesubstribsaidaR1(0);
    SetPercIcmsSubsTribSaidaR1(0);
    SetpercbasesubstribsaidaR2(0);
    SetPercIcmsSubsTribSaidaR2(0);
    SetpercbasesubstribsaidaR3(0);
    SetPercIcmsSubsTribSaidaR3(0);
    SetpercbasesubstribsaidaR4(0);
    SetPercIcmsSubsTribSaidaR4(0);
    SetPrecoPromo(0);
    SetAliqIpi(0);
    SetAliqISS(0);
    SetLucro(0);
    SetLucro2(0);
    SetLucro3(0);
    SetEstMinimo(0);
    SetEstMaximo(0);
    Setaliqicmsreg01(0);
    SetBaseIcmsReg01(0);
    Setaliqicmsreg03(0);
    Setlucrosubstrib(0);
    Setpercbasesubstribsaida(0);
    SetPercIcmsSubsTribSaida(0);
    SetComissao(0);
    SetSUBSTRIB("");
    Setsubstribsaida("");
    SetLucro4(0);
    // Fracionado has no setter and is emptied through its member.
    Fracionado.clear();
    SetBASEICMSREG02(0);
    SetBaseIcmsReg03(0);
    SetCODTRIBUT01("");
    SetPerc_Iva(0);
    SetFatorConversao(0);
    Setgrade(0);
    SetCodGeneroItem("");
}

// Builds the insert for one variant on first use and caches it in insercoes_ under that variant.
// An empty entry means it has not been built yet; a built text always starts with "Insert Into",
// so it is never empty.
const std::string& TConverteProduto::textoInsercao(unsigned variante)
{
    std::string& sql = insercoes_[variante];
    if (!sql.empty())
        return sql;
    std::string nomes;
    std::string parametros;
    for (const Coluna& coluna : colunas) {
        // Skips the optional date columns whose bit is clear, using the same test Grava uses when
        // binding, so the names here and the parameters bound there always match.
        if (!entra(coluna, variante))
            continue;
        // A separator is added before every name but the first. parametros gets ":" alone for the
        // first name and ", :" after that, giving ":CODPROD, :TIPOPROD, ...".
        nomes.append(nomes.empty() ? "" : ", ").append(coluna.nome);
        parametros.append(parametros.empty() ? ":" : ", :").append(coluna.nome);
    }
    sql = "Insert Into Produto (" + nomes + ") Values (" + parametros + ")";
    return sql;
}

// Chooses the variant, binds each included column according to its type, executes, and then resets
// the fields. If executa throws, the exception passes on before LimpaCampos runs, so the product
// stays held.
bool TConverteProduto::Grava()
{
    // With only DT_CADASTRO set and both dates at semData, variante is 1, so the insert names 96
    // of the 98 columns.
    unsigned variante = 0;
    // DT_CADASTRO is text, so emptiness decides; the two DataHora dates are compared against
    // semData instead.
    if (!campos_.DT_CADASTRO.empty())
        variante |= bitDT_CADASTRO;
    if (campos_.Data_Ult_Ent1 != semData)
        variante |= bitData_Ult_Ent1;
    if (campos_.Data_Ult_Reajuste != semData)
        variante |= bitData_Ult_Reajuste;

    Consulta& comando = QueryComando();
    comando.setSQL(textoInsercao(variante));
    for (const Coluna& coluna : colunas) {
        if (!entra(coluna, variante))
            continue;
        // One lambda per member pointer type. A field of a new type needs both a new alternative
        // in Coluna::campo and a lambda here, or std::visit will not compile.
        std::visit(Visitante{
                       [&](std::string Registro::*texto) { comando.setTexto(coluna.nome, campos_.*texto); },
                       [&](double Registro::*numero) { comando.setNumero(coluna.nome, campos_.*numero); },
                       [&](std::int32_t Registro::*inteiro) { comando.setInteiro(coluna.nome, campos_.*inteiro); },
                       [&](DataHora Registro::*data) { comando.setData(coluna.nome, dataDe(campos_.*data)); },
                   },
                   coluna.campo);
    }
    // Runs only after every included parameter is bound; LimpaCampos comes after it.
    comando.executa();
    LimpaCampos();
    // Reached only after executa and LimpaCampos have returned, so the result is never false here.
    return true;
}
