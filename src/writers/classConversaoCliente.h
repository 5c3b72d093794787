#pragma once

#include "conversao/TConversao.h"

#include <array>
#include <string>
#include <string_view>

class Conexao;
class Operador;

/// Holds one customer of the `Cliente` table at a time and writes it.
///
/// Each field is named as its column and is cleaned and cut to the column's
/// width by its own setter when it is set; all setters but the two date
/// setters first remove every double quote. `Grava` inserts the customer (or
/// overwrites the row with the same code) and returns every field to its
/// initial value, so one writer serves a whole run. Values are CP1252 bytes.
class TConverteCliente final : public TConversao {
public:
    /// The held customer, one field per column. Dates are day.month.year
    /// text, or text `FormataData` could not read, or empty.
    struct Registro {
        std::string codCliente;
        std::string codfornec;
        std::string nome;
        std::string contato;
        std::string nomefantasia;
        std::string endereco;
        std::string enderecoent;
        std::string enderecocob;
        std::string bairro;
        std::string bairroent;
        std::string bairrocob;
        std::string codcidade;
        std::string codcidadeent;
        std::string codcidadecob;
        std::string estado;
        std::string estadoent;
        std::string estadocob;
        std::string cep;
        std::string cepent;
        std::string cepcob;
        std::string cgccpf;
        std::string inscest;
        std::string pessoa_fj;
        std::string fone;
        std::string fax;
        std::string prefixcelular;
        std::string celular;
        std::string email;
        std::string homepage;
        std::string Ativo;
        std::string CliBloqueado;
        std::string TipoCliente;
        std::string dt_nascimento;
        std::string dt_cadastro;
        std::string dt_ultvenda;
        std::string DT_ValCad;
        std::string observacao;
        std::string campolivre1;
        std::string campolivre2;
        std::string campolivre3;
        std::string campolivre4;
        std::string campolivre5;
        std::string campolivre6;
        std::string campolivre7;
        std::string campolivre8;
        std::string campolivre9;
        std::string campolivre10;
        std::string nomesocio;
        double LimiteCredito = 0;
        std::string CodSegmento;
        std::string CodClasCli;
        std::string CodVendend1;
    };

    /// Kinds of `Grava`.
    static constexpr int gravaInsere = 1;
    static constexpr int gravaAltera = 2;

    TConverteCliente(Conexao& conexao, Operador& operador);
    ~TConverteCliente() override;

    /// Every field, for reading.
    const Registro& Campos() const { return campos_; }

    void SetcodCliente(std::string_view valor);
    void Setnome(std::string_view valor);
    void Setnomefantasia(std::string_view valor);
    void Setendereco(std::string_view valor);
    void Setenderecoent(std::string_view valor);
    void Setenderecocob(std::string_view valor);
    void Setbairro(std::string_view valor);
    void Setbairroent(std::string_view valor);
    void Setbairrocob(std::string_view valor);
    void Setcodcidade(std::string_view valor);
    void Setcodcidadeent(std::string_view valor);
    void Setcodcidadecob(std::string_view valor);
    void Setestado(std::string_view valor);
    void Setestadoent(std::string_view valor);
    void Setestadocob(std::string_view valor);
    void Setcep(std::string_view valor);
    void Setcepent(std::string_view valor);
    void Setcepcob(std::string_view valor);
    void Setcgccpf(std::string_view valor);
    void Setinscest(std::string_view valor);
    void Setpessoa_fj(std::string_view valor);
    void Setfone(std::string_view valor);
    void Setfax(std::string_view valor);
    void Setprefixcelular(std::string_view valor);
    void Setcelular(std::string_view valor);
    void Setemail(std::string_view valor);
    void Sethomepage(std::string_view valor);
    void SetAtivo(std::string_view valor);
    void SetCliBloqueado(std::string_view valor);
    void SetTipoCliente(std::string_view valor);
    /// Empty text leaves the date empty.
    void Setdt_nascimento(std::string_view valor);
    /// Empty text gives today's date.
    void Setdt_cadastro(std::string_view valor);
    void Setobservacao(std::string_view valor);
    void Setcampolivre1(std::string_view valor);
    void Setcampolivre2(std::string_view valor);
    void Setcampolivre3(std::string_view valor);
    void Setcampolivre4(std::string_view valor);
    void Setcampolivre5(std::string_view valor);
    void Setcampolivre6(std::string_view valor);
    void Setcampolivre7(std::string_view valor);
    void Setcampolivre8(std::string_view valor);
    void Setcampolivre9(std::string_view valor);
    void Setcampolivre10(std::string_view valor);

    /// Returns every field that has a setter to its initial value through
    /// that setter: `codCliente` eight "0", `pessoa_fj` "F", `Ativo` "S",
    /// `CliBloqueado` "N", `dt_cadastro` today, the rest empty.
    void LimpaCampos();

    /// Writes the held customer in the current transaction: kind 1 inserts it,
    /// kind 2 overwrites the row whose code is `codCliente`. Then returns the
    /// fields to their initial values and gives true. A database error passes
    /// on unchanged and leaves the fields as they were.
    bool Grava(int tipo);

private:
    /// The date rule of both date setters.
    std::string textoData(std::string_view valor) const;
    const std::string& textoInsercao();
    void ligaValoresComuns(Consulta& comando);

    Registro campos_;
    /// Insert texts, one per set of date columns that take part, each built
    /// the first time it is needed.
    std::array<std::string, 16> insercoes_;
};
