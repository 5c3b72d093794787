#pragma once

#include "conversao/TConversao.h"

#include <string>
#include <string_view>

class Conexao;
class Operador;

/// Holds one receivable document of the `DOCUREC` table at a time and inserts
/// it.
///
/// Each field is named as its column and cleaned and cut by its setter:
/// `CODEMPRESA` and `CODCLIENTE` are cut, then zero-filled, and keep
/// apostrophes; the other texts lose their apostrophes, are trimmed and cut;
/// the two dates are stored day.month.year. `Grava` inserts the document as a
/// new row, leaving out a date column whose field is empty, and returns the
/// fields to their initial values. Values are CP1252 bytes.
class TConverteDocuRec final : public TConversao {
public:
    /// The held document, one field per column, in declaration order.
    struct Registro {
        std::string CODEMPRESA;
        std::string CODCLIENTE;
        std::string CODDOCTO;
        std::string TIPODOCTO;
        std::string SITUACAO;
        std::string CODBANCO;
        std::string NUMDOCORIG;
        std::string DT_EMISSAO;
        std::string DT_VENCIMENTO;
        std::string CODMOEDA;
        std::string CODCART;
        std::string OBSERVACAO;
        double VALORVENDA = 0;
        double VALORDOCTO = 0;
        double VALORPAGO = 0;
    };

    TConverteDocuRec(Conexao& conexao, Operador& operador);

    /// Every field, for reading.
    const Registro& Campos() const { return campos_; }

    /// First 2 characters, then zero-filled to 2.
    void SetCODEMPRESA(std::string_view valor);
    /// First 8 characters, then zero-filled to 8.
    void SetCODCLIENTE(std::string_view valor);
    void SetCODDOCTO(std::string_view valor);
    void SetTIPODOCTO(std::string_view valor);
    void SetSITUACAO(std::string_view valor);
    void SetCODBANCO(std::string_view valor);
    void SetNUMDOCORIG(std::string_view valor);
    /// Empty stays empty; otherwise through `FormataData` with "/" made ".",
    /// or, when that cannot read it, the text itself with "/" made ".".
    void SetDT_EMISSAO(std::string_view valor);
    /// As `SetDT_EMISSAO`.
    void SetDT_VENCIMENTO(std::string_view valor);
    void SetCODMOEDA(std::string_view valor);
    void SetCODCART(std::string_view valor);
    void SetOBSERVACAO(std::string_view valor);
    void SetVALORVENDA(double valor);
    void SetVALORDOCTO(double valor);
    void SetVALORPAGO(double valor);

    /// Every text setter with empty text and every amount with 0:
    /// `CODEMPRESA` "00", `CODCLIENTE` "00000000", the rest empty or 0.
    void LimpaCampos();

    /// Inserts the held document in the current transaction, with 13, 14 or
    /// 15 columns (a date column only when its field is not empty), then
    /// `LimpaCampos`. The dates are bound as the days their fields name; a
    /// field that names no whole day (day.month.year, four-digit year) throws
    /// std::runtime_error before anything is sent. A database error passes on
    /// unchanged. Either way the fields stay as they were.
    void Grava();

private:
    std::string dataComPontos(std::string_view valor) const;

    Registro campos_;
};
