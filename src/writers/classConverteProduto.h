#pragma once

#include "conversao/TConversao.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

class Conexao;
class Operador;

/// Holds one row of the `Produto` table at a time and inserts it.
///
/// Each field is named as its column. The setters cut, trim and zero-fill
/// what they receive; five fields have no setter and are assigned directly
/// through the public aliases below. `Grava` inserts the row (95 columns,
/// plus each of the three date columns that holds a value) and returns the
/// fields to their initial values. No column is ever written as NULL: a date
/// without a value is left out, so the table's own default applies. Texts are
/// CP1252 bytes.
///
/// Creating a writer sets the program's short date format to "dd/mm/yyyy"
/// for the rest of the program's life.
class TConverteProduto final : public TConversao {
public:
    /// A date and time of the local clock; only its calendar date is written.
    using DataHora = std::chrono::local_seconds;

    /// 1 January 1900: a date field holding exactly this has no date.
    static constexpr DataHora semData{std::chrono::local_days{std::chrono::year{1900} / 1 / 1}};

    /// The held row, one field per column, in the writer's order.
    struct Registro {
        DataHora Data_Ult_Ent1 = semData;
        DataHora Data_Ult_Reajuste = semData;
        std::string CODPROD;
        std::string DESCRICAO;
        std::string DESCRICAO2;
        std::string DESCRICAO3;
        std::string REFERENCIA;
        std::string REFFABRICANTE;
        std::string PRINCIPALFORNEC;
        std::string CODGRUPO;
        std::string CODSUBGRUPO;
        std::string UNIDADEENT;
        std::string UNIDADESAIDA;
        std::string CodFamilia;
        std::string CodTipoProduto;
        std::string DESCRICAOPRECO;
        std::string DESCRICAOPRECO2;
        std::string DESCRICAOPRECO3;
        std::string DESCRICAOPRECO4;
        std::string CODLOCAL;
        std::string CAMPOLIVRE1;
        std::string CAMPOLIVRE2;
        std::string CAMPOLIVRE3;
        std::string CAMPOLIVRE4;
        std::string OBSERVACAO;
        std::string CONTROLESERIE;
        std::string ATIVO;
        std::string TIPOPROD;
        std::string PRODBLOQUEADO;
        std::string CODCLASFIS;
        std::string CODTRIBUT00;
        std::string DT_CADASTRO;
        std::string EMBALAGEM;
        std::string FORNEC_ULT_ENT1;
        std::string CODFABRIC;
        std::string CodVolume;
        std::string TipoEntrega;
        std::string mensagem00;
        std::string mensagem01;
        std::string CODTRIBUT02;
        std::string CODTRIBUT03;
        std::string mensagem02;
        std::string mensagem03;
        std::string ControleLote;
        std::string CodTributDiversos;
        std::string MensagemDiversos;
        std::string substribsaidaR1;
        std::string substribsaidaR2;
        std::string substribsaidaR3;
        std::string substribsaidaR4;
        double PRECO = 0;
        double PRECO2 = 0;
        double PRECO3 = 0;
        double PRECO4 = 0;
        double PESO = 0;
        double ALIQICMSREG00 = 0;
        double BASEICMSREG00 = 0;
        double ALIQICMSPDV = 0;
        double ValorIpi = 0;
        double aliqicmsreg02 = 0;
        double AliqIcmsDiversos = 0;
        double BaseIcmsdiversos = 0;
        double percbasesubstribsaidaR1 = 0;
        double PercIcmsSubsTribSaidaR1 = 0;
        double percbasesubstribsaidaR2 = 0;
        double PercIcmsSubsTribSaidaR2 = 0;
        double percbasesubstribsaidaR3 = 0;
        double PercIcmsSubsTribSaidaR3 = 0;
        double percbasesubstribsaidaR4 = 0;
        double PercIcmsSubsTribSaidaR4 = 0;
        double PrecoPromo = 0;
        double AliqIpi = 0;
        double AliqISS = 0;
        double Lucro = 0;
        double Lucro2 = 0;
        double Lucro3 = 0;
        double EstMinimo = 0;
        double EstMaximo = 0;
        double aliqicmsreg01 = 0;
        double BaseIcmsReg01 = 0;
        double aliqicmsreg03 = 0;
        double lucrosubstrib = 0;
        double percbasesubstribsaida = 0;
        double PercIcmsSubsTribSaida = 0;
        double Comissao = 0;
        std::string SUBSTRIB;
        std::string substribsaida;
        double Lucro4 = 0;
        std::string Fracionado;
        double Pr_Ult_Ent1 = 0;
        double BASEICMSREG02 = 0;
        double BaseIcmsReg03 = 0;
        std::string CODTRIBUT01;
        double Perc_Iva = 0;
        double FatorConversao = 0;
        std::string MultDivide;
        std::int32_t grade = 0;
        std::string CodGeneroItem;
    };

    TConverteProduto(Conexao& conexao, Operador& operador);
    ~TConverteProduto() override;

    /// Every field, for reading.
    const Registro& Campos() const { return campos_; }

    // Fields without a setter, assigned directly and kept as assigned.
    // `Pr_Ult_Ent1` and `MultDivide` are not reset by `LimpaCampos` either.
    DataHora& Data_Ult_Ent1;
    DataHora& Data_Ult_Reajuste;
    double& Pr_Ult_Ent1;
    std::string& Fracionado;
    std::string& MultDivide;

    // Setters. "Trimmed" removes bytes 0 to 32 from both ends; "zero-filled to
    // N" puts "0" in front up to N characters and never cuts.
    /// Trimmed, first 6, zero-filled to 6 (also when empty).
    void SetCODPROD(std::string_view valor);
    /// First 50, then trimmed.
    void SetDESCRICAO(std::string_view valor);
    /// First 50.
    void SetDESCRICAO2(std::string_view valor);
    /// First 50.
    void SetDESCRICAO3(std::string_view valor);
    void SetREFERENCIA(std::string_view valor);
    /// Trimmed, first 20.
    void SetREFFABRICANTE(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 6.
    void SetPRINCIPALFORNEC(std::string_view valor);
    /// Trimmed, first 3; when not empty, zero-filled to 3.
    void SetCODGRUPO(std::string_view valor);
    /// Not trimmed; when not empty, zero-filled to 3 (blanks count).
    void SetCODSUBGRUPO(std::string_view valor);
    /// First 6.
    void SetUNIDADEENT(std::string_view valor);
    /// First 6.
    void SetUNIDADESAIDA(std::string_view valor);
    /// First 2.
    void SetCodFamilia(std::string_view valor);
    /// First 2.
    void SetCodTipoProduto(std::string_view valor);
    /// First 10.
    void SetDESCRICAOPRECO(std::string_view valor);
    /// First 10.
    void SetDESCRICAOPRECO2(std::string_view valor);
    /// First 10.
    void SetDESCRICAOPRECO3(std::string_view valor);
    /// First 10.
    void SetDESCRICAOPRECO4(std::string_view valor);
    /// First 8.
    void SetCODLOCAL(std::string_view valor);
    /// Trimmed, first 20.
    void SetCAMPOLIVRE1(std::string_view valor);
    /// Trimmed, first 20.
    void SetCAMPOLIVRE2(std::string_view valor);
    /// Trimmed, first 50.
    void SetCAMPOLIVRE3(std::string_view valor);
    /// Trimmed, first 50.
    void SetCAMPOLIVRE4(std::string_view valor);
    void SetOBSERVACAO(std::string_view valor);
    void SetCONTROLESERIE(std::string_view valor);
    /// First 1.
    void SetATIVO(std::string_view valor);
    void SetTIPOPROD(std::string_view valor);
    void SetPRODBLOQUEADO(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 4.
    void SetCODCLASFIS(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 3.
    void SetCODTRIBUT00(std::string_view valor);
    /// A date as text, which the database reads; empty leaves the column out.
    void SetDT_CADASTRO(std::string_view valor);
    /// Trimmed, first 15.
    void SetEMBALAGEM(std::string_view valor);
    void SetFORNEC_ULT_ENT1(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 3.
    void SetCODFABRIC(std::string_view valor);
    /// First 3.
    void SetCodVolume(std::string_view valor);
    /// First 1.
    void SetTipoEntrega(std::string_view valor);
    void Setmensagem00(std::string_view valor);
    void Setmensagem01(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 3.
    void SetCODTRIBUT02(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 3.
    void SetCODTRIBUT03(std::string_view valor);
    void Setmensagem02(std::string_view valor);
    void Setmensagem03(std::string_view valor);
    void SetControleLote(std::string_view valor);
    /// Trimmed; when not empty, zero-filled to 3.
    void SetCodTributDiversos(std::string_view valor);
    void SetMensagemDiversos(std::string_view valor);
    void SetsubstribsaidaR1(std::string_view valor);
    void SetsubstribsaidaR2(std::string_view valor);
    void SetsubstribsaidaR3(std::string_view valor);
    void SetsubstribsaidaR4(std::string_view valor);
    void SetPRECO(double valor);
    void SetPRECO2(double valor);
    void SetPRECO3(double valor);
    void SetPRECO4(double valor);
    void SetPESO(double valor);
    void SetALIQICMSREG00(double valor);
    void SetBASEICMSREG00(double valor);
    void SetALIQICMSPDV(double valor);
    void SetValorIpi(double valor);
    void Setaliqicmsreg02(double valor);
    void SetAliqIcmsDiversos(double valor);
    void SetBaseIcmsdiversos(double valor);
    void SetpercbasesubstribsaidaR1(double valor);
    void SetPercIcmsSubsTribSaidaR1(double valor);
    void SetpercbasesubstribsaidaR2(double valor);
    void SetPercIcmsSubsTribSaidaR2(double valor);
    void SetpercbasesubstribsaidaR3(double valor);
    void SetPercIcmsSubsTribSaidaR3(double valor);
    void SetpercbasesubstribsaidaR4(double valor);
    void SetPercIcmsSubsTribSaidaR4(double valor);
    void SetPrecoPromo(double valor);
    void SetAliqIpi(double valor);
    void SetAliqISS(double valor);
    void SetLucro(double valor);
    void SetLucro2(double valor);
    void SetLucro3(double valor);
    void SetEstMinimo(double valor);
    void SetEstMaximo(double valor);
    void Setaliqicmsreg01(double valor);
    void SetBaseIcmsReg01(double valor);
    void Setaliqicmsreg03(double valor);
    void Setlucrosubstrib(double valor);
    void Setpercbasesubstribsaida(double valor);
    void SetPercIcmsSubsTribSaida(double valor);
    void SetComissao(double valor);
    void SetSUBSTRIB(std::string_view valor);
    void Setsubstribsaida(std::string_view valor);
    void SetLucro4(double valor);
    void SetBASEICMSREG02(double valor);
    void SetBaseIcmsReg03(double valor);
    /// Trimmed; when not empty, zero-filled to 3.
    void SetCODTRIBUT01(std::string_view valor);
    void SetPerc_Iva(double valor);
    void SetFatorConversao(double valor);
    void Setgrade(std::int32_t valor);
    void SetCodGeneroItem(std::string_view valor);

    /// Gives every field its initial value, through its setter where it has
    /// one: `CODPROD` "000000", `UNIDADEENT` and `UNIDADESAIDA` "UN", `ATIVO`
    /// "S", `TIPOPROD` "R", `PRODBLOQUEADO` "N", the two dates 1 January 1900,
    /// every other text empty and every number 0. `Fracionado` is emptied;
    /// `Pr_Ult_Ent1` and `MultDivide` keep their values.
    void LimpaCampos();

    /// Inserts the held row in the current transaction, then runs
    /// `LimpaCampos` and gives true. A database error passes on unchanged and
    /// leaves the fields as they were.
    bool Grava();

private:
    /// The insert text for the date columns that take part, built once per
    /// combination.
    const std::string& textoInsercao(unsigned variante);

    Registro campos_;
    /// One insert text per combination of the three optional date columns.
    std::array<std::string, 8> insercoes_;
};
