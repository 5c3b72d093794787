#pragma once

#include "conversao/TConversao.h"

#include <string>
#include <string_view>

class Conexao;
class Operador;

/// Writes the stock row of a product: one row of `compprod`, the quantities
/// and prices of one product for one company and one grade.
///
/// Each field is named as its column. `LimpaCampos` runs only when the writer
/// is created: `Grava` keeps the fields, so a value stays from one row to the
/// next until it is set again. Five fields have no setter and are assigned
/// directly through the public aliases below. No column is ever NULL. Texts
/// are CP1252 bytes.
class TConverteCompProd final : public TConversao {
public:
    /// The held row, one field per column, in the writer's order.
    struct Registro {
        std::string codprod;
        std::string codempresa;
        std::string codgrade;
        double estoque = 0;
        double estmaximo = 0;
        double estminimo = 0;
        double precocusto = 0;
        double precomedio = 0;
        double estoqueDisponivel = 0;
        double preconf = 0;
    };

    TConverteCompProd(Conexao& conexao, Operador& operador);
    ~TConverteCompProd() override;

    /// Every field, for reading.
    const Registro& Campos() const { return campos_; }

    // Fields without a setter, assigned directly; `LimpaCampos` leaves them.
    double& estmaximo;
    double& estminimo;
    double& precomedio;
    double& estoqueDisponivel;
    double& preconf;

    /// Zero-filled to 6, also when empty; neither trimmed nor cut (blanks
    /// count toward the width).
    void Setcodprod(std::string_view valor);
    void Setcodempresa(std::string_view valor);
    void Setcodgrade(std::string_view valor);
    void Setestoque(double valor);
    void Setprecocusto(double valor);

    /// `codprod` "000000", `codempresa` "00", `codgrade` "0000", `estoque`
    /// and `precocusto` 0. Runs at creation only.
    void LimpaCampos();

    /// Inserts the held row (ten columns) in the current transaction and
    /// gives true. The fields keep their values; a database error passes on
    /// unchanged.
    bool Grava();

private:
    Registro campos_;
};
