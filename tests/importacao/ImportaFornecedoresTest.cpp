// The supplier export converted end to end through the engine, into a real
// database, and checked row by row.

#include "ExportacaoTeste.h"

#include "banco/Consulta.h"

#include <array>

namespace {

// The one Informacao event a complete run reports; the failure test below expects none at all.
const std::string sucesso = "Conversão de Fornecedores concluída com sucesso!";

/// A supplier line; the unread columns carry text that must not show up.
struct Fornecedor {
    // Fields left out of a line are empty.
    std::string codigo{};
    std::string nome{};
    std::string pessoa{};
    std::string endereco{};
    std::string bairro{};
    std::string cidade{};
    std::string cep{};
    std::string estado{};
    std::string cgccpf{};
    std::string inscest{};
    std::string fone{};
    std::string fax{};
    std::string observacao{};

    // The offsets chain: each start column is the previous start plus its width, so the fields run
    // from column 1 to 267 with no gap, and the filler text sits in the columns the conversion
    // must skip, where any trace of it in a stored row would show a misread offset.
    std::string linha() const
    {
        return LinhaFixa()
            .poe(1, 5, codigo)
            .poe(6, 40, nome)
            .poe(46, 1, pessoa)
            .poe(47, 10, "NAO E LIDO")
            .poe(57, 40, endereco)
            .poe(97, 18, bairro)
            .poe(115, 2, "##")
            .poe(117, 20, cidade)
            .poe(137, 8, cep)
            .poe(145, 2, estado)
            .poe(147, 1, "#")
            .poe(148, 14, cgccpf)
            .poe(162, 15, inscest)
            .poe(177, 15, fone)
            .poe(192, 1, "#")
            .poe(193, 14, fax)
            .poe(207, 1, "#")
            .poe(208, 50, observacao)
            .poe(258, 10, "NAO E LIDO")
            .texto();
    }
};

/// The columns checked row by row, in the order of the expected rows below.
constexpr const char* colunasGravadas =
    "CODFORNEC, NOME, NOMEFANTASIA, PESSOA_FJ, ENDERECO, BAIRRO, CODCIDADE, CEP, ESTADO, CGCCPF, INSCEST, FONE, "
    "FAX, OBSERVACAO";
// Has to match the fourteen names in colunasGravadas and in nomes, since fornecedores reads
// exactly this many positions from each row.
constexpr std::size_t quantasColunas = 14;
using Gravado = std::array<std::string, quantasColunas>;

class ImportaFornecedoresTest : public TesteDeExportacao {
protected:
    // Rows come back ordered by CODFORNEC as text, which is why the stored code "0  123" precedes
    // "000000" in the expected rows; the read runs inside its own transaction, confirmed once the
    // query is closed.
    std::vector<Gravado> fornecedores()
    {
        Consulta consulta(conexao);
        conexao.transacao().inicia();
        consulta.setSQL(std::string("select ") + colunasGravadas + " from FORNECE order by CODFORNEC");
        std::vector<Gravado> linhas;
        consulta.abre();
        // vazia is checked once before the first row, then proxima moves on and says whether
        // another row is there, so an empty table gives an empty vector.
        for (bool haLinha = !consulta.vazia(); haLinha; haLinha = consulta.proxima()) {
            Gravado g;
            for (unsigned i = 0; i < quantasColunas; ++i)
                g[i] = consulta.campoNaPosicao(i);
            linhas.push_back(g);
        }
        consulta.fecha();
        conexao.transacao().confirma();
        return linhas;
    }
};

TEST_F(ImportaFornecedoresTest, CadaLinhaViraUmFornecedorComSuasCidades)
{
    // The district starts at column 97, so cutting the line to 100 characters keeps four of them:
    // "CENTRO" is stored as "CENT".
    std::string linhaCurta = Fornecedor{"00003", "LINHA CURTA", "F", "RUA CURTA, 2", "CENTRO", "BETIM", "", "MG"}.linha();
    // The line ends at column 100: the district keeps what is there, city and
    // state are empty.
    linhaCurta.resize(100);
    // Codes are padded to six without trimming ("00123" to "000123", "  123" to "0  123"), and the
    // empty line still becomes a supplier, "000000", with every field empty.
    const std::vector<std::string> linhas = {
        Fornecedor{"00123", "DISTRIBUIDORA  D'\xC1VILA", "J", "AV. DO CONTORNO,  5000", "FUNCION\xC1RIOS",
                   "Belo Horizonte", "30110-10", "MG", "12345678000190", "isento", "(031) 3261-5000",
                   "(031)3261-5001", "ENTREGA \xC0S TER\xC7" "AS"}
            .linha(),
        Fornecedor{"  123", "LATIC\xCDNIOS O'HARA", "F", "RODOVIA MG-050", "ZONA RURAL", "BHTE", "37925000", "MG",
                   "123.456.789-09", "ISENTA", "3433-1200", "", ""}
            .linha(),
        linhaCurta,
        "",
        // A state in lower case never finds the city stored in upper case.
        Fornecedor{"00005", "CINCO", "J", "", "", "CONTAGEM", "", "mg"}.linha(),
        Fornecedor{"00006", "SEIS", "J", "", "", "contagem", "", "MG"}.linha(),
    };

    converte(TipoConversao::Fornecedores, linhas);

    // One advance per line, six in all, the empty line included.
    std::vector<Evento> esperados = {Evento::status("Convertendo os dados de fornecedores..."), Evento::processa(),
                                     Evento::barraPosicao(0), Evento::barraMaximo(6)};
    esperados.insert(esperados.end(), 6, Evento::barraAvanca());
    esperados.insert(esperados.end(), {Evento::status(" "), Evento::processa(), Evento::informacao(sucesso),
                                       Evento::barraPosicao(0)});
    EXPECT_EQ(operador.eventos(), esperados);

    // Cities are stored in upper case, one row per distinct city, numbered in order of first
    // appearance: "BHTE" ends in the same city as "Belo Horizonte", and the short and the empty
    // lines share the empty city 00002.
    EXPECT_EQ(valorSql("select list(CODCIDADE || '=' || CIDADE || '/' || ESTADO, ';') from "
                       "(select CODCIDADE, CIDADE, ESTADO from CIDADES order by CODCIDADE)"),
              "00001=BELO HORIZONTE/MG;00002=/;00003=CONTAGEM/MG");

    // NOMEFANTASIA repeats NOME; apostrophes and doubled blanks go ("D'ÁVILA" to "DÁVILA"), and
    // document and phone numbers keep only digits ("(031) 3261-5000" to "03132615000").
    const Gravado esperadosPorCodigo[] = {
        {"0  123", "LATIC\xCDNIOS OHARA", "LATIC\xCDNIOS OHARA", "F", "RODOVIA MG-050", "ZONA RURAL", "00001",
         "37925000", "MG", "12345678909", "", "34331200", "", ""},
        {"000000", "", "", "", "", "", "00002", "", "", "", "", "", "", ""},
        {"000003", "LINHA CURTA", "LINHA CURTA", "F", "RUA CURTA, 2", "CENT", "00002", "", "", "", "", "", "", ""},
        {"000005", "CINCO", "CINCO", "J", "", "", "00003", "", "mg", "", "", "", "", ""},
        {"000006", "SEIS", "SEIS", "J", "", "", "00003", "", "MG", "", "", "", "", ""},
        {"000123", "DISTRIBUIDORA D\xC1VILA", "DISTRIBUIDORA D\xC1VILA", "J", "AV. DO CONTORNO, 5000",
         "FUNCION\xC1RIOS", "00001", "30110-10", "MG", "12345678000190", "ISENTO", "03132615000", "03132615001",
         "ENTREGA \xC0S TER\xC7" "AS"},
    };
    const std::vector<Gravado> gravados = fornecedores();
    // Stops here on a size mismatch, so the loop below never indexes past either side.
    ASSERT_EQ(gravados.size(), std::size(esperadosPorCodigo));
    // Used only to label a failing comparison; the order must follow colunasGravadas.
    const std::vector<std::string> nomes = {"CODFORNEC", "NOME",   "NOMEFANTASIA", "PESSOA_FJ", "ENDERECO",
                                            "BAIRRO",    "CODCIDADE", "CEP",       "ESTADO",    "CGCCPF",
                                            "INSCEST",   "FONE",   "FAX",          "OBSERVACAO"};
    for (std::size_t linha = 0; linha < gravados.size(); ++linha)
        for (std::size_t coluna = 0; coluna < quantasColunas; ++coluna)
            EXPECT_EQ(gravados[linha][coluna], esperadosPorCodigo[linha][coluna])
                << esperadosPorCodigo[linha][0] << " " << nomes[coluna];

    // Columns the line has no field for get fixed values, and all six rows carry them, the empty
    // line's row too.
    EXPECT_EQ(valorSql("select count(*) from FORNECE where ATIVO = 'S' and CODMUNICIPIO = '0000000'"
                       " and CONTATO = '' and NUMERO = '' and COMPLEMENTO = '' and INSCMUNICIPAL = ''"
                       " and CELULAR = '' and EMAIL = '' and HOMEPAGE = '' and CAMPOLIVRE1 = ''"
                       " and CAMPOLIVRE2 = '' and TIPOFORNECE = '' and CODCLIENTE = '' and CONTACX = ''"
                       " and CTCTBRED = ''"),
              "6");
}

// Code 00004 comes again on the tenth line, which hits the PK_FORNECE key; the eleventh line is
// never reached.
TEST_F(ImportaFornecedoresTest, FalhaNumaLinhaPosteriorDesfazTudoEMostraOCodigo)
{
    std::vector<std::string> linhas;
    // Codes "00001" to "00009", each with its own city, so nine cities are made before the
    // failure.
    for (int i = 1; i <= 9; ++i)
        linhas.push_back(Fornecedor{"0000" + std::to_string(i), "FORNECEDOR", "J", "", "", "CIDADE " + std::to_string(i), "", "MG"}.linha());
    linhas.push_back(Fornecedor{"00004", "REPETIDO", "J", "", "", "SABARA", "", "MG"}.linha());
    linhas.push_back(Fornecedor{"00011", "NAO CHEGA", "J", "", "", "", "", "MG"}.linha());

    const std::string mensagem = falhaDe(TipoConversao::Fornecedores, linhas);

    // The record shown is the padded code of the line that failed.
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Mensagem), std::vector<Evento>{Evento::mensagem("000004")});
    // Nine advances: one for each line stored before the duplicate, none for the failing line.
    EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraAvanca).size(), 9u);
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{});
    // The message has to start with the fixture's prefixo twice, each one followed by a carriage
    // return.
    const std::string doisPrefixos = std::string(prefixo) + "\r" + prefixo + "\r";
    EXPECT_EQ(mensagem.rfind(doisPrefixos, 0), 0u) << mensagem;
    EXPECT_NE(mensagem.find("PK_FORNECE"), std::string::npos) << mensagem;
    // The nine suppliers stored before the failure are rolled back.
    EXPECT_EQ(contaLinhas("FORNECE"), 0);
    EXPECT_EQ(contaLinhas("CIDADES"), 0) << "the cities made on the way are undone as well";
}

TEST_F(ImportaFornecedoresTest, FalhaAntesDoCodigoDaLinhaMostraSeisZeros)
{
    // A failure before any line is read shows the code's starting value, padded to six zeros.
    EXPECT_EQ(registroSemExportacao(TipoConversao::Fornecedores), std::vector<Evento>{Evento::mensagem("000000")});
}

TEST_F(ImportaFornecedoresTest, ExemploConverteSemErros)
{
    converteExemplo(TipoConversao::Fornecedores, "fornecedores.TXT", sucesso, "FORNECE");
}

} // namespace
