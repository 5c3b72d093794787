#pragma once

#include "conversao/TConversao.h"

#include <string>
#include <string_view>

class Conexao;
class Operador;

/// Holds one supplier of the `fornece` table at a time and inserts it.
///
/// Each field is named as its column; a field that has a setter is cleaned
/// and cut by it when it is set, every setter but that of `ativo` first
/// removing the apostrophes. `Grava` inserts the supplier with all 29 columns
/// bound as text and returns the fields to their initial values (`ativo`
/// keeps its last value). Values are CP1252 bytes.
class TConverteFornece final : public TConversao {
public:
    /// The held supplier, one field per column.
    struct Registro {
        std::string CodFornec;
        std::string codcliente;
        std::string Nome;
        std::string NomeFantasia;
        std::string Contato;
        std::string Endereco;
        std::string Bairro;
        std::string Cep;
        std::string CodCidade;
        std::string Numero;
        std::string Complemento;
        std::string Estado;
        std::string InscMunicipal;
        std::string Pessoa_FJ;
        std::string CgcCpf;
        std::string InscEst;
        std::string Fone;
        std::string Fax;
        std::string Celular;
        std::string Email;
        std::string HomePage;
        std::string CampoLivre1;
        std::string CampoLivre2;
        std::string contacx;
        std::string ctctbred;
        std::string observacao;
        std::string ativo;
        std::string TipoFornece;
        std::string codmunicipio;
    };

    TConverteFornece(Conexao& conexao, Operador& operador);

    /// Every field, for reading.
    const Registro& Campos() const { return campos_; }

    void SetCodFornec(std::string_view valor);
    void SetNome(std::string_view valor);
    void SetNomeFantasia(std::string_view valor);
    void SetContato(std::string_view valor);
    void SetEndereco(std::string_view valor);
    void SetBairro(std::string_view valor);
    void SetCep(std::string_view valor);
    void SetCodCidade(std::string_view valor);
    void SetNumero(std::string_view valor);
    void SetComplemento(std::string_view valor);
    void SetEstado(std::string_view valor);
    void SetInscMunicipal(std::string_view valor);
    void SetPessoa_FJ(std::string_view valor);
    void SetCgcCpf(std::string_view valor);
    void SetInscEst(std::string_view valor);
    void SetFone(std::string_view valor);
    void SetFax(std::string_view valor);
    void SetCelular(std::string_view valor);
    void SetEmail(std::string_view valor);
    void SetHomePage(std::string_view valor);
    void SetCampoLivre1(std::string_view valor);
    void SetCampoLivre2(std::string_view valor);
    void Setobservacao(std::string_view valor);
    /// Its first character, upper-cased; apostrophes are not removed.
    void Setativo(std::string_view valor);
    void SetTipoFornece(std::string_view valor);
    void Setcodmunicipio(std::string_view valor);

    /// Calls every setter but that of `ativo` with empty text: `CodFornec`
    /// "000000", `codmunicipio` "0000000", the rest empty.
    void LimpaCampos();

    /// Inserts the held supplier in the current transaction, then
    /// `LimpaCampos`. A database error passes on unchanged and leaves the
    /// fields as they were.
    void Grava();

private:
    Registro campos_;
};
