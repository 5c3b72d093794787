#include "banco/Consulta.h"
#include "conversao/FormatoRegional.h"
#include "conversao/Hoje.h"
#include "conversao/TConversao.h"
#include "importacao/CamposTexto.h"
#include "importacao/Conversor.h"
#include "importacao/LeitorLinhas.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <optional>
#include <unordered_map>

namespace {

constexpr const char* sqlBuscaCodProd = "Select CODPROD from PRODUTO Where REFERENCIA = :REFERENCIA";
constexpr const char* sqlGravaInventario =
    "Insert Into INVENTA (CODEMPRESA, CODPROD, DOCUMENTO, CODGRADE, QUANTIDADE, PROCESSADO, DATAINV) "
    "Values (:CODEMPRESA, :CODPROD, :DOCUMENTO, :CODGRADE, :QUANTIDADE, 'N', :DATAINV)";

/// How many references the product lookup remembers before it starts afresh:
/// enough for the counts of one product, or of a shop's whole product list,
/// to ask for their product once, while memory stays the same however long
/// the export is.
constexpr std::size_t referenciasLembradas = 8192;

/// Today's date as DD/MM/YYYY, read from the clock at every call. The text is
/// only rebuilt when the day has changed.
class Relogio {
public:
    const std::string& hoje()
    {
        const std::optional<DiaLocal> dia = Hoje();
        if (!dia)
            throw std::runtime_error("Não foi possível ler a data do relógio do computador.");
        if (!lido_ || dia->ano != lido_->ano || dia->mes != lido_->mes || dia->dia != lido_->dia) {
            texto_ = FormataDataNoPadrao("dd/mm/yyyy", dia->ano, dia->mes, dia->dia);
            lido_ = dia;
        }
        return texto_;
    }

private:
    std::optional<DiaLocal> lido_;
    std::string texto_;
};

/// Reads an inventory count export: every line is one new row of `INVENTA`,
/// its product found through the old product code that the product
/// conversion kept in `PRODUTO.REFERENCIA`.
///
/// The product lookup and the insert each keep one query object for the
/// whole run, so that their statements are prepared once. The run writes no
/// product, so a reference already looked up is not asked for again.
class LeitorInventario final : public LeitorLinhas {
public:
    LeitorInventario(Conexao& banco, Operador& operador)
        : conversao_(banco, operador), buscaProduto_(banco), insereInventario_(banco)
    {
        buscaProduto_.setSQL(sqlBuscaCodProd);
        insereInventario_.setSQL(sqlGravaInventario);
    }

    void trataLinha(std::string_view linha) override
    {
        // No field of this record is tidied: each one is used as cut.
        const std::string documento = conversao_.LimpaNumero(relogio_.hoje());
        // The grade before the product: a missing grade is made even for a
        // count whose product is not found.
        const std::string grade = conversao_.BuscaGrade(Campo(linha, 8, 2));
        const std::string_view quantidade = Campo(linha, 14, 4);
        const std::string dataInventario = relogio_.hoje();
        const std::string& produto = BuscaCodProd(Campo(linha, 1, 7));
        const std::string empresa = ZerosEsquerda(Campo(linha, 12, 2), 2);
        GravaInventario(empresa, produto, documento, grade, quantidade, dataInventario);
    }

    // A failed count is not shown: the error alone says what went wrong.
    void mostraRegistro(Operador&) override {}

    std::string textoSucesso() const override { return "Conversão de Inventário concluída com sucesso!"; }

private:
    /// The code of the product whose REFERENCIA is `referencia` (trailing
    /// blanks do not count in the database's comparison); empty text when no
    /// product has it. With several, the first row the database returns.
    const std::string& BuscaCodProd(std::string_view referencia)
    {
        if (auto lembrado = produtos_.find(std::string(referencia)); lembrado != produtos_.end())
            return lembrado->second;
        buscaProduto_.setTexto("REFERENCIA", referencia);
        buscaProduto_.abre();
        std::string codigo = buscaProduto_.vazia() ? std::string() : buscaProduto_.campoNaPosicao(0);
        buscaProduto_.fecha();
        if (produtos_.size() >= referenciasLembradas)
            produtos_.clear();
        return produtos_.emplace(referencia, std::move(codigo)).first->second;
    }

    /// Inserts one count, not processed yet. The company goes through the
    /// company rule: "01" is stored as "00", "02" as "01", any other company
    /// as it comes.
    void GravaInventario(std::string_view empresa, std::string_view produto, std::string_view documento,
                         std::string_view grade, std::string_view quantidade, std::string_view dataInventario)
    {
        insereInventario_.setTexto("CODEMPRESA", empresa == "01" ? "00" : empresa == "02" ? "01" : empresa);
        insereInventario_.setTexto("CODPROD", produto);
        insereInventario_.setTexto("DOCUMENTO", documento);
        insereInventario_.setTexto("CODGRADE", grade);
        insereInventario_.setTexto("QUANTIDADE", quantidade);
        insereInventario_.setTexto("DATAINV", dataInventario);
        insereInventario_.executa();
    }

    TConversao conversao_;
    Consulta buscaProduto_;
    Consulta insereInventario_;
    Relogio relogio_;
    // Reference, exactly as cut from the line, to its product code.
    std::unordered_map<std::string, std::string> produtos_;
};

} // namespace

void Conversor::ImportaInventario()
{
    LeitorInventario leitor(dbResult(), operador());
    executaLeitor(leitor);
}
