#include "importacao/CamposTexto.h"
#include "importacao/Conversor.h"
#include "importacao/LeitorLinhas.h"
#include "operador/Operador.h"
#include "operador/Texto.h"
#include "writers/classConverteFornecedor.h"

namespace {

/// Reads a supplier export: every line is one new row of `fornece`.
class LeitorFornecedores final : public LeitorLinhas {
public:
    LeitorFornecedores(Conexao& banco, Operador& operador) : fornecedor_(banco, operador), conversao_(banco, operador)
    {
    }

    void trataLinha(std::string_view linha) override
    {
        auto campo = [&](int inicio, int largura) { return TiraEspacos(Campo(linha, inicio, largura)); };
        // Punctuation out of a phone number, keeping its digits only.
        auto telefone = [&](int inicio, int largura) {
            return conversao_.LimpaInscricao(conversao_.LimpaNumero(campo(inicio, largura)));
        };
        const TConverteFornece::Registro& gravado = fornecedor_.Campos();

        // The raw code: blanks in it count toward the width and stay.
        fornecedor_.SetCodFornec(ZerosEsquerda(Campo(linha, 1, 5), 6));
        fornecedor_.Setativo("S");
        fornecedor_.SetNome(campo(6, 40));
        fornecedor_.SetNomeFantasia(gravado.Nome);
        fornecedor_.SetPessoa_FJ(campo(46, 1));
        fornecedor_.SetEndereco(campo(57, 40));
        // The state first: the city is looked up, and created, with it.
        fornecedor_.SetEstado(campo(145, 2));
        fornecedor_.SetCodCidade(conversao_.BuscaCidade(campo(117, 20), gravado.Estado));
        fornecedor_.SetBairro(campo(97, 18));
        fornecedor_.SetCep(campo(137, 8));
        fornecedor_.SetCgcCpf(campo(148, 14));
        fornecedor_.SetInscEst(campo(162, 15));
        fornecedor_.SetFone(telefone(177, 15));
        fornecedor_.SetFax(telefone(193, 14));
        fornecedor_.Setobservacao(campo(208, 50));
        fornecedor_.Grava();
    }

    void mostraRegistro(Operador& operador) override
    {
        operador.mensagem(cp1252ParaUtf8(fornecedor_.Campos().CodFornec));
    }

    std::string textoSucesso() const override { return "Conversão de Fornecedores concluída com sucesso!"; }

private:
    TConverteFornece fornecedor_;
    TConversao conversao_;
};

} // namespace

void Conversor::ImportaFornecedores()
{
    LeitorFornecedores leitor(dbResult(), operador());
    executaLeitor(leitor);
}
