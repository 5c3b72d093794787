#include "importacao/CamposTexto.h"
#include "importacao/Conversor.h"
#include "importacao/LeitorLinhas.h"
#include "operador/Operador.h"
#include "operador/Texto.h"
#include "writers/classConversaoCliente.h"

namespace {

/// Reads a customer export: every line is one new row of `Cliente`.
class LeitorClientes final : public LeitorLinhas {
public:
    LeitorClientes(Conexao& banco, Operador& operador) : cliente_(banco, operador), conversao_(banco, operador) {}

    void trataLinha(std::string_view linha) override
    {
        auto campo = [&](int inicio, int largura) { return TiraEspacos(Campo(linha, inicio, largura)); };
        // Punctuation out of a phone number, keeping its digits only.
        auto telefone = [&](int inicio) {
            return conversao_.LimpaNumero(conversao_.LimpaInscricao(campo(inicio, 15)));
        };
        const TConverteCliente::Registro& gravado = cliente_.Campos();

        // The raw code, blanks included: the setter drops them after filling.
        cliente_.SetcodCliente(ZerosEsquerda(Campo(linha, 1, 7), 8));
        cliente_.SetAtivo("S");
        cliente_.Setnome(campo(8, 40));
        cliente_.Setnomefantasia(gravado.nome);
        cliente_.Setpessoa_fj(campo(48, 1));
        cliente_.Setcgccpf(campo(50, 14));
        cliente_.Setinscest(campo(74, 15));
        cliente_.Setendereco(campo(90, 40));
        // The state first: the city is looked up, and created, with it.
        cliente_.Setestado(campo(188, 2));
        cliente_.Setcodcidade(conversao_.BuscaCidade(campo(130, 25), gravado.estado));
        cliente_.Setbairro(campo(155, 25));
        cliente_.Setcep(campo(180, 8));
        cliente_.Setfone(telefone(190));
        cliente_.Setfax(telefone(205));
        cliente_.Setcelular(telefone(220));
        cliente_.Setobservacao(campo(260, 129));

        // Delivery and billing go to the main address, as stored.
        cliente_.Setenderecoent(gravado.endereco);
        cliente_.Setbairroent(gravado.bairro);
        cliente_.Setcepent(gravado.cep);
        cliente_.Setcodcidadeent(gravado.codcidade);
        cliente_.Setestadoent(gravado.estado);
        cliente_.Setenderecocob(gravado.endereco);
        cliente_.Setbairrocob(gravado.bairro);
        cliente_.Setcepcob(gravado.cep);
        cliente_.Setcodcidadecob(gravado.codcidade);
        cliente_.Setestadocob(gravado.estado);

        cliente_.Grava(TConverteCliente::gravaInsere);
    }

    void mostraRegistro(Operador& operador) override
    {
        operador.mensagem(cp1252ParaUtf8(cliente_.Campos().codCliente));
    }

    std::string textoSucesso() const override { return "Conversão de Clientes concluída com sucesso!"; }

private:
    TConverteCliente cliente_;
    TConversao conversao_;
};

} // namespace

void Conversor::ImportaClientes()
{
    LeitorClientes leitor(dbResult(), operador());
    executaLeitor(leitor);
}
