/*
 * Inserts one compprod row per Grava call from the values held in campos_. The constructor points
 * five public reference aliases at the fields that have no setter and resets the others through
 * LimpaCampos. Grava binds all ten parameters by name, texts as text and quantities and prices as
 * numbers, then executes. It leaves every field as it was, so unchanged values carry into the next
 * row.
 */
#include "writers/classConvCompProd.h"

#include "banco/Consulta.h"

namespace {

// The ten columns, in the order of the insert.
constexpr const char* insercao =
    "Insert Into compprod (codprod, codempresa, codgrade, estoque, estoqueDisponivel, estminimo, estmaximo, "
    "precomedio, precocusto, preconf) "
    "Values (:codprod, :codempresa, :codgrade, :estoque, :estoqueDisponivel, :estminimo, :estmaximo, "
    ":precomedio, :precocusto, :preconf)";

} // namespace

TConverteCompProd::TConverteCompProd(Conexao& conexao, Operador& operador)
    : TConversao(conexao, operador),
      estmaximo(campos_.estmaximo),
      estminimo(campos_.estminimo),
      precomedio(campos_.precomedio),
      estoqueDisponivel(campos_.estoqueDisponivel),
      preconf(campos_.preconf)
{
    // Only the five fields with setters are reset here; the aliased ones start at 0 from the
    // initialisers in Registro.
    LimpaCampos();
}

TConverteCompProd::~TConverteCompProd() = default;

void TConverteCompProd::Setcodprod(std::string_view valor) { campos_.codprod = ZerosEsquerda(valor, 6); }
void TConverteCompProd::Setcodempresa(std::string_view valor) { campos_.codempresa.assign(valor); }
void TConverteCompProd::Setcodgrade(std::string_view valor) { campos_.codgrade.assign(valor); }
void TConverteCompProd::Setestoque(double valor) { campos_.estoque = valor; }
void TConverteCompProd::Setprecocusto(double valor) { campos_.precocusto = valor; }

void TConverteCompProd::LimpaCampos()
{
    Setcodprod("");
    Setcodempresa("00");
    Setcodgrade("0000");
    Setestoque(0);
    Setprecocusto(0);
}

// Always gives true; a failure shows only as an exception from executa, and the held fields are
// not touched either way.
bool TConverteCompProd::Grava()
{
    Consulta& comando = QueryComando();
    comando.setSQL(insercao);
    comando.setTexto("codprod", campos_.codprod);
    comando.setTexto("codempresa", campos_.codempresa);
    comando.setTexto("codgrade", campos_.codgrade);
    comando.setNumero("estoque", campos_.estoque);
    comando.setNumero("estoqueDisponivel", campos_.estoqueDisponivel);
    comando.setNumero("estminimo", campos_.estminimo);
    comando.setNumero("estmaximo", campos_.estmaximo);
    comando.setNumero("precomedio", campos_.precomedio);
    comando.setNumero("precocusto", campos_.precocusto);
    comando.setNumero("preconf", campos_.preconf);
    comando.executa();
    return true;
}
