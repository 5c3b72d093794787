#include "importacao/CamposTexto.h"
#include "importacao/Conversor.h"
#include "importacao/LeitorLinhas.h"
#include "importacao/RegrasDocuRec.h"
#include "operador/Operador.h"
#include "operador/Texto.h"
#include "writers/ClassConverteDocuRec.h"

#include <optional>

namespace {

/// Reads an export of receivable documents: every line is one new row of
/// `DOCUREC`, added to those already there.
class LeitorDocuRec final : public LeitorLinhas {
public:
    LeitorDocuRec(Conexao& banco, Operador& operador) : documento_(banco, operador), conversao_(banco, operador) {}

    void trataLinha(std::string_view linha) override
    {
        auto campo = [&](int inicio, int largura) { return TiraEspacos(Campo(linha, inicio, largura)); };

        // Columns 1 and 2 are both the company and the start of the customer.
        if (const std::optional<std::string> empresa = EmpresaDoDocumento(campo(1, 2)))
            documento_.SetCODEMPRESA(*empresa);
        documento_.SetCODCLIENTE(campo(1, 7));
        documento_.SetCODDOCTO(campo(8, 9));
        documento_.SetTIPODOCTO(conversao_.ConverteTipoDocto("DP", "DUPLICATA"));
        // Read on every line, so a line too short for it stops the run here.
        documento_.SetSITUACAO(SituacaoDoDocumento(campo(119, 8), campo(95, 8)));
        documento_.SetCODBANCO("9999");
        documento_.SetNUMDOCORIG(campo(63, 6));
        documento_.SetVALORVENDA(ValorEmCentesimos(campo(69, 8)));
        if (const std::string emissao = campo(77, 8); !emissao.empty())
            documento_.SetDT_EMISSAO(DataNaMascara(emissao));
        if (const std::string vencimento = campo(87, 8); !vencimento.empty())
            documento_.SetDT_VENCIMENTO(DataNaMascara(vencimento));
        documento_.SetVALORDOCTO(ValorEmCentesimos(campo(95, 8)));
        documento_.SetVALORPAGO(ValorEmCentesimos(campo(103, 8)));
        documento_.SetCODMOEDA("01");
        documento_.SetCODCART("999");
        documento_.SetOBSERVACAO("DOC. VINDO DA IMPORTA\xC7\xC3O");
        documento_.Grava();
    }

    void mostraRegistro(Operador& operador) override
    {
        // Labels of 14 characters, so that the values line up.
        const TConverteDocuRec::Registro& campos = documento_.Campos();
        operador.mensagem("Empresa:      " + cp1252ParaUtf8(campos.CODEMPRESA) + "\r" +
                          "Cod. Cliente: " + cp1252ParaUtf8(campos.CODCLIENTE) + "\r" +
                          "Cod. Docto:   " + cp1252ParaUtf8(campos.CODDOCTO) + "\r" +
                          "Tipo Docto:   " + cp1252ParaUtf8(campos.TIPODOCTO) + "\r");
    }

    std::string textoSucesso() const override { return "Conversão de Documentos à Receber concluída com sucesso!"; }

private:
    TConverteDocuRec documento_;
    TConversao conversao_;
};

} // namespace

void Conversor::ImportaDocuRec()
{
    LeitorDocuRec leitor(dbResult(), operador());
    executaLeitor(leitor);
}
