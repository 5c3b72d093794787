#pragma once

#include "conversao/TConversao.h"
#include "importacao/LeitorLinhas.h"
#include "writers/classConvCompProd.h"
#include "writers/classConverteProduto.h"

#include <cstddef>
#include <string>
#include <string_view>

class Conexao;
class Operador;

/// Reads a product export: every line is one new row of `Produto`, numbered
/// afresh from 000001 with the source system's own code kept in
/// `REFERENCIA`, its stock row in `compprod`, and a link in `PRODGRADE` for
/// each grade the line lists; units and grades are made on the way.
class LeitorProdutos final : public LeitorLinhas {
public:
    /// The product code is the line's number in six digits: a longer export
    /// would repeat codes from its millionth line on.
    static constexpr std::size_t maximoLinhas = 999999;

    LeitorProdutos(Conexao& banco, Operador& operador);

    /// Refuses an export of more than `maximoLinhas` lines, before anything
    /// is written, with a message that gives both numbers.
    void verificaTotal(std::size_t linhas) override;
    void trataLinha(std::string_view linha) override;
    /// The product writer's `CODPROD` in a plain box.
    void mostraRegistro(Operador& operador) override;
    std::string textoSucesso() const override;

private:
    void aplicaTributacao(const std::string& codigo);
    void ligaGrades(const std::string& lista);

    TConverteProduto produto_;
    TConverteCompProd compProd_;
    TConversao conversao_;
    /// The running number that gives the next product its code.
    std::size_t numero_ = 1;
};
