// The receivables export converted end to end through the engine, into a real
// database, and checked row by row.

#include "ExportacaoTeste.h"

#include "banco/Consulta.h"
#include "conversao/FormatoRegional.h"

namespace {

const std::string sucesso = "Conversão de Documentos à Receber concluída com sucesso!";

/// A receivable line; the unread columns carry text that must not show up.
struct Documento {
    std::string cliente, docto, docOrigem, venda, emissao, vencimento, valorDocto, pago, situacao;

    std::string linha() const
    {
        return LinhaFixa()
            .poe(1, 7, cliente)
            .poe(8, 9, docto)
            .poe(17, 46, "NAO E LIDO 99999999 25122005 '")
            .poe(63, 6, docOrigem)
            .poe(69, 8, venda)
            .poe(77, 8, emissao)
            .poe(85, 2, "##")
            .poe(87, 8, vencimento)
            .poe(95, 8, valorDocto)
            .poe(103, 8, pago)
            .poe(111, 8, "NAOLIDO#")
            .poe(119, 8, situacao)
            .poe(127, 20, "NAO E LIDO 12345678")
            .texto();
    }
};

/// The columns of a stored document, in the order `documentos` gives them.
constexpr const char* colunasGravadas =
    "CODEMPRESA, CODCLIENTE, CODDOCTO, TIPODOCTO, SITUACAO, CODBANCO, NUMDOCORIG, "
    "coalesce(cast(DT_EMISSAO as varchar(10)), '<nula>'), coalesce(cast(DT_VENCIMENTO as varchar(10)), '<nula>'), "
    "CODMOEDA, CODCART, OBSERVACAO, VALORVENDA, VALORDOCTO, VALORPAGO";
using Linha = std::vector<std::string>;

const std::string observacao = "DOC. VINDO DA IMPORTA\xC7\xC3O";

/// A stored row with the constants every document carries.
Linha gravado(std::string empresa, std::string cliente, std::string docto, std::string situacao,
              std::string docOrigem, std::string emissao, std::string vencimento, std::string venda,
              std::string valorDocto, std::string pago)
{
    return {std::move(empresa), std::move(cliente),  std::move(docto), "DP",        std::move(situacao),
            "9999",             std::move(docOrigem), std::move(emissao), std::move(vencimento), "01",
            "999",              observacao,          std::move(venda), std::move(valorDocto), std::move(pago)};
}

class ImportaDocuRecTest : public TesteDeExportacao {
protected:
    /// Every row of DOCUREC, ordered by document number and customer.
    std::vector<Linha> documentos()
    {
        Consulta consulta(conexao);
        conexao.transacao().inicia();
        consulta.setSQL(std::string("select ") + colunasGravadas + " from DOCUREC order by CODDOCTO, CODCLIENTE");
        std::vector<Linha> linhas;
        consulta.abre();
        for (bool haLinha = !consulta.vazia(); haLinha; haLinha = consulta.proxima()) {
            Linha linha;
            for (unsigned i = 0; i < 15; ++i)
                linha.push_back(consulta.campoNaPosicao(i));
            linhas.push_back(std::move(linha));
        }
        consulta.fecha();
        conexao.transacao().confirma();
        return linhas;
    }

    /// The display of the failing record: four lines of 14-character labels.
    static std::string registro(const std::string& empresa, const std::string& cliente, const std::string& docto,
                                const std::string& tipo)
    {
        return "Empresa:      " + empresa + "\rCod. Cliente: " + cliente + "\rCod. Docto:   " + docto +
               "\rTipo Docto:   " + tipo + "\r";
    }

    // The amounts are read and stored with the comma as the regional decimal
    // separator, as on the operators' machines.
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
};

TEST_F(ImportaDocuRecTest, CadaLinhaViraUmDocumento)
{
    // With defaults on the date columns a column the insert leaves out shows
    // its default, and one it names the date of the line.
    executaSql("alter table DOCUREC alter DT_EMISSAO set default '1999-09-09'");
    executaSql("alter table DOCUREC alter DT_VENCIMENTO set default '1999-09-10'");
    const std::vector<std::string> linhas = {
        // Company 01, both dates, situation equal to the document amount.
        Documento{"0100123", "000000001", "NF0001", "00012345", "25122005", "25012006", "00012345", "00000000",
                  "00012345"}
            .linha(),
        // Company 02, no issue date, situation 0.
        Documento{"0200456", "000000002", "", "", "", "01022006", "00000001", "00000001", "00000000"}.linha(),
        // Another company, no due date, situation different; apostrophes go.
        Documento{"0300789", "DOC'3", "A'B", "99999999", "01022006", "", "00050000", "00025000", "00025000"}
            .linha(),
        // Blanks where the company is: no company rule, the customer shrinks.
        Documento{"  12345", "  4  X", "NF  9", "", "", "", "", "", "0"}.linha(),
        // Company 12: the company stays 00, the customer is the seven digits.
        Documento{"1234567", "123456789", "123456", "-0000150", "31122005", "29022008", "00000100", "",
                  "00000001"}
            .linha(),
    };

    converte(TipoConversao::DocuRec, linhas);

    std::vector<Evento> esperados = {Evento::status("Convertendo os dados de Documentos à Receber..."),
                                     Evento::processa(), Evento::barraPosicao(0), Evento::barraMaximo(5)};
    esperados.insert(esperados.end(), 5, Evento::barraAvanca());
    esperados.insert(esperados.end(), {Evento::status(" "), Evento::processa(), Evento::informacao(sucesso),
                                       Evento::barraPosicao(0)});
    EXPECT_EQ(operador.eventos(), esperados);

    const std::vector<Linha> esperadosPorDocumento = {
        gravado("00", "00100123", "000000001", "1", "NF0001", "2005-12-25", "2006-01-25", "123.45", "123.45",
                "0.00"),
        gravado("01", "00200456", "000000002", "2", "", "1999-09-09", "2006-02-01", "0.00", "0.01", "0.01"),
        gravado("00", "01234567", "123456789", "3", "123456", "2005-12-31", "2008-02-29", "-1.50", "1.00", "0.00"),
        gravado("00", "00012345", "4 X", "2", "NF 9", "1999-09-09", "1999-09-10", "0.00", "0.00", "0.00"),
        gravado("00", "00300789", "DOC3", "3", "AB", "2006-02-01", "1999-09-10", "999999.99", "500.00", "250.00"),
    };
    const std::vector<Linha> obtidos = documentos();
    ASSERT_EQ(obtidos.size(), esperadosPorDocumento.size());
    for (std::size_t i = 0; i < obtidos.size(); ++i)
        EXPECT_EQ(obtidos[i], esperadosPorDocumento[i]) << "documento " << i;

    // The document type is made once, on the first line.
    EXPECT_EQ(valorSql("select list(TIPODOCTO || '/' || DESCTIPO) from TIPODOC"), "DP/DUPLICATA");
}

TEST_F(ImportaDocuRecTest, JuntaAosDocumentosQueJaExistem)
{
    executaSql("insert into TIPODOC (TIPODOCTO, DESCTIPO) values ('DP', 'DUPL. MERCANTIL')");
    executaSql("insert into DOCUREC (CODEMPRESA, CODCLIENTE, CODDOCTO, TIPODOCTO, SITUACAO, VALORDOCTO) "
               "values ('00', '00000001', 'ANTIGO', 'DP', '1', 10.5)");
    executaSql("insert into DOCUREC (CODEMPRESA, CODCLIENTE, CODDOCTO, TIPODOCTO, SITUACAO, VALORDOCTO) "
               "values ('01', '00200002', '000000002', 'DP', '2', 20)");
    const std::vector<std::string> linhas = {
        Documento{"0100001", "000000001", "", "", "", "", "00001000", "", "00001000"}.linha(),
        // The same document as one already there: added once more.
        Documento{"0200002", "000000002", "", "", "", "", "00002000", "", "00000000"}.linha(),
    };

    converte(TipoConversao::DocuRec, linhas);
    EXPECT_EQ(contaLinhas("DOCUREC"), 4);
    EXPECT_EQ(valorSql("select VALORDOCTO from DOCUREC where CODDOCTO = 'ANTIGO'"), "10.50");
    // The type already there is used as it is.
    EXPECT_EQ(valorSql("select list(TIPODOCTO || '/' || DESCTIPO) from TIPODOC"), "DP/DUPL. MERCANTIL");

    // A second run of the same file finds the first run's documents in place.
    operador.limpa();
    converte(TipoConversao::DocuRec, linhas);
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{Evento::informacao(sucesso)});
    EXPECT_EQ(contaLinhas("DOCUREC"), 6);
    EXPECT_EQ(valorSql("select count(*) from DOCUREC where CODDOCTO = '000000001' and CODEMPRESA = '00' and "
                       "CODCLIENTE = '00100001' and SITUACAO = '1' and VALORDOCTO = 10"),
              "2");
    EXPECT_EQ(valorSql("select count(*) from DOCUREC where CODDOCTO = '000000002' and CODEMPRESA = '01' and "
                       "CODCLIENTE = '00200002'"),
              "3");
    EXPECT_EQ(contaLinhas("TIPODOC"), 1);
}

TEST_F(ImportaDocuRecTest, LinhaQueFalhaMostraOsQuatroCamposEDesfazTudo)
{
    const std::string boa =
        Documento{"0100001", "000000001", "", "00001000", "25122005", "", "00001000", "", "00001000"}.linha();
    // Everything up to column 118 but the situation amount.
    std::string curta = LinhaFixa()
                            .poe(1, 7, "0200999")
                            .poe(8, 9, "000000777")
                            .poe(95, 8, "00001000")
                            .poe(111, 8, "NAOLIDO#")
                            .texto();
    ASSERT_EQ(curta.size(), 118u);
    const struct {
        const char* caso;
        std::string linha;
        std::string registro;
        std::string causa;
    } casos[] = {
        {"linha de 118 caracteres", curta, registro("01", "00200999", "000000777", "DP"),
         "'' is not a valid floating point value"},
        {"linha vazia", "", registro("00", "00000000", "", "DP"), "'' is not a valid floating point value"},
        {"situação com letras", Documento{"0300003", "D'3", "", "", "", "", "", "", "ABC"}.linha(),
         registro("00", "00300003", "D3", "DP"), "'ABC' is not a valid floating point value"},
        {"valor do documento em branco com situação",
         Documento{"0100004", "4", "", "", "", "", "", "", "00000010"}.linha(), registro("00", "00100004", "4", "DP"),
         "'' is not a valid floating point value"},
        {"valor da venda com letras", Documento{"0200005", "5", "", "12X", "", "", "", "", "0"}.linha(),
         registro("01", "00200005", "5", "DP"), "'12X' is not a valid floating point value"},
        {"data que não existe", Documento{"0100006", "6", "", "", "00000000", "", "", "", "0"}.linha(),
         registro("00", "00100006", "6", "DP"), "\"00.00.0000\" não é uma data válida."},
        // A short date has no year: the run stops rather than store one made up.
        {"data curta", Documento{"0100007", "7", "", "", "", "2512", "", "", "0"}.linha(),
         registro("00", "00100007", "7", "DP"), "\"25.12.    \" não é uma data válida."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        operador.limpa();
        const std::string mensagem = falhaDe(TipoConversao::DocuRec, {boa, boa, caso.linha, boa});

        EXPECT_EQ(operador.doTipo(Evento::Tipo::Mensagem), std::vector<Evento>{Evento::mensagem(caso.registro)});
        EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraAvanca).size(), 2u);
        EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{});
        const std::string doisPrefixos = std::string(prefixo) + "\r" + prefixo + "\r";
        EXPECT_EQ(mensagem.rfind(doisPrefixos, 0), 0u) << mensagem;
        EXPECT_NE(mensagem.find(caso.causa, doisPrefixos.size()), std::string::npos) << mensagem;
        // Nothing of the run stays.
        EXPECT_EQ(contaLinhas("DOCUREC"), 0);
        EXPECT_EQ(contaLinhas("TIPODOC"), 0) << "the document type made by the run is undone as well";
    }
}

TEST_F(ImportaDocuRecTest, FalhaAntesDaPrimeiraLinhaMostraOsValoresIniciais)
{
    EXPECT_EQ(registroSemExportacao(TipoConversao::DocuRec),
              std::vector<Evento>{Evento::mensagem(registro("00", "00000000", "", ""))});
}

TEST_F(ImportaDocuRecTest, ExemploConverteSemErros)
{
    converteArquivo(TipoConversao::DocuRec, exemplo("receber.TXT"));

    EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{Evento::informacao(sucesso)});
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Alerta), std::vector<Evento>{});
    const auto linhas = static_cast<int>(operador.doTipo(Evento::Tipo::BarraAvanca).size());
    EXPECT_GE(linhas, 20);
    EXPECT_EQ(contaLinhas("DOCUREC"), linhas);
    EXPECT_EQ(contaLinhas("TIPODOC"), 1);
    // The sample shows every situation, both mapped companies, and documents
    // without an issue or a due date.
    EXPECT_EQ(valorSql("select list(SITUACAO) from (select distinct SITUACAO from DOCUREC order by 1)"), "1,2,3");
    EXPECT_EQ(valorSql("select list(CODEMPRESA) from (select distinct CODEMPRESA from DOCUREC order by 1)"),
              "00,01");
    EXPECT_NE(valorSql("select count(*) from DOCUREC where DT_EMISSAO is null"), "0");
    EXPECT_NE(valorSql("select count(*) from DOCUREC where DT_VENCIMENTO is null"), "0");
    EXPECT_EQ(valorSql("select count(*) from DOCUREC where DT_VENCIMENTO < DT_EMISSAO"), "0");
}

} // namespace
