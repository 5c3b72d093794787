#include "importacao/LeitorProdutos.h"

#include "importacao/CamposTexto.h"
#include "importacao/Conversor.h"
#include "importacao/NumeroDoCampo.h"
#include "operador/Operador.h"
#include "operador/Texto.h"

#include <stdexcept>

LeitorProdutos::LeitorProdutos(Conexao& banco, Operador& operador)
    : produto_(banco, operador), compProd_(banco, operador), conversao_(banco, operador)
{
}

void LeitorProdutos::verificaTotal(std::size_t linhas)
{
    if (linhas > maximoLinhas)
        throw std::runtime_error("O arquivo de produtos tem " + std::to_string(linhas) +
                                 " linhas, mais do que o limite de " + std::to_string(maximoLinhas) +
                                 " linhas: o código do produto tem 6 dígitos e se repetiria. "
                                 "Nenhum produto foi convertido.");
}

void LeitorProdutos::trataLinha(std::string_view linha)
{
    auto campo = [&](int inicio, int largura) { return TiraEspacos(Campo(linha, inicio, largura)); };
    const TConverteProduto::Registro& gravado = produto_.Campos();
    // The run has just emptied PRODGRADE and gives every line a code of its
    // own: when it is empty indeed, the links of a product need no search.
    if (numero_ == 1)
        conversao_.PreparaGradesDeProdutosNovos();

    produto_.SetCODPROD(ZerosEsquerda(std::to_string(numero_), 6));
    produto_.SetREFERENCIA(campo(1, 7));
    produto_.SetATIVO("S");
    produto_.SetDESCRICAO(campo(8, 40));
    produto_.SetDESCRICAO2(campo(48, 25));
    produto_.SetREFFABRICANTE(campo(86, 13));
    produto_.SetUNIDADEENT(conversao_.ConverteUnidade(campo(104, 2)));
    produto_.SetUNIDADESAIDA(gravado.UNIDADEENT);
    aplicaTributacao(campo(108, 3));
    compProd_.Setcodprod(gravado.CODPROD);
    compProd_.Setprecocusto(ValorEmCentesimos(campo(126, 7)));
    produto_.SetPRECO(ValorEmCentesimos(campo(194, 7)));
    // The grades are linked before the product row exists.
    ligaGrades(campo(260, 40));
    produto_.Setgrade(1);
    produto_.SetTIPOPROD("R");
    produto_.SetPRODBLOQUEADO("N");
    produto_.SetCodTipoProduto("00");
    produto_.Grava();
    compProd_.Grava();
    ++numero_;
}

void LeitorProdutos::mostraRegistro(Operador& operador)
{
    operador.mensagem(cp1252ParaUtf8(produto_.Campos().CODPROD));
}

std::string LeitorProdutos::textoSucesso() const { return "Conversão de Produtos concluída com sucesso!"; }

/// "T01" exactly is taxed at 18% on the whole price; any other code, the
/// empty one included, is tax already paid by substitution.
void LeitorProdutos::aplicaTributacao(const std::string& codigo)
{
    const bool tributado = codigo == "T01";
    produto_.SetCODTRIBUT00(tributado ? "000" : "060");
    produto_.SetALIQICMSREG00(tributado ? 18 : 0);
    produto_.SetBASEICMSREG00(tributado ? 100 : 0);
}

/// The cleaned list read two characters at a time ("00" skipped; an odd
/// length leaves one character last), each grade found or made and linked to
/// the product.
void LeitorProdutos::ligaGrades(const std::string& lista)
{
    for (std::size_t i = 0; i < lista.size(); i += 2) {
        const std::string_view par = std::string_view(lista).substr(i, 2);
        if (par == "00")
            continue;
        conversao_.GravaProdGrade(conversao_.BuscaGrade(par), produto_.Campos().CODPROD);
    }
}

void Conversor::ImportaProdutos()
{
    LeitorProdutos leitor(dbResult(), operador());
    executaLeitor(leitor);
}
