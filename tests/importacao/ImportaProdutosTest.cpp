// The product export converted end to end through the engine, into a real
// database, and checked row by row.

#include "ExportacaoTeste.h"

#include "importacao/LeitorProdutos.h"

#include <fstream>

namespace {

// The text of the one Informacao event a successful product run sends, checked both against the
// built lines and against the sample export.
const std::string sucesso = "Conversão de Produtos concluída com sucesso!";

/// A product line; the unread columns carry text that must not show up.
struct Produto {
    // Each field fills its own column range in linha(). The columns between them carry filler text
    // that the reader must skip, so none of that text may appear in any table.
    std::string codigo, descricao, descricao2, fabricante, unidade, tributacao, custo, venda, grades;

    // Builds one fixed-width export line. Each poe(start, width, text) places a field, and every
    // start is the previous start plus its width (1 + 7 = 8, 8 + 40 = 48, and so on). The line
    // therefore runs to column 309: cost sits at 126–132, sale price at 194–200 and grades at
    // 260–299.
    std::string linha() const
    {
        return LinhaFixa()
            .poe(1, 7, codigo)
            .poe(8, 40, descricao)
            .poe(48, 25, descricao2)
            .poe(73, 13, "NAO E LIDO")
            .poe(86, 13, fabricante)
            .poe(99, 5, "#####")
            .poe(104, 2, unidade)
            .poe(106, 2, "##")
            .poe(108, 3, tributacao)
            .poe(111, 15, "61091000 #####")
            .poe(126, 7, custo)
            .poe(133, 61, "0009999 NAO E LIDO")
            .poe(194, 7, venda)
            .poe(201, 59, "0000077 NAO E LIDO")
            .poe(260, 40, grades)
            .poe(300, 10, "03 NAO LIDO")
            .texto();
    }
};

// Reads the tables the conversion writes back as single strings, so each table is checked with one
// comparison.
class ImportaProdutosTest : public TesteDeExportacao {
protected:
    /// The rows of a query, one per line, their columns joined by "|".
    std::string linhas(const std::string& colunas, const std::string& resto)
    {
        // Each row becomes one string through the column expression, and the list aggregate joins
        // the rows with ";". The order by inside the derived table fixes the sequence that the
        // expected strings follow.
        return valorSql("select cast(list(linha, ';') as varchar(4000)) from (select " + colunas + " as linha from " +
                        resto + ")");
    }

    std::string produtos()
    {
        // The numeric(9,2) casts fix two decimals, so an ICMS rate stored as 18 reads "18.00" and
        // an empty price reads "0.00".
        return linhas("CODPROD || '|' || REFERENCIA || '|' || DESCRICAO || '|' || DESCRICAO2 || '|' || "
                      "REFFABRICANTE || '|' || UNIDADEENT || '|' || UNIDADESAIDA || '|' || CODTRIBUT00 || '|' || "
                      "cast(ALIQICMSREG00 as numeric(9,2)) || '|' || cast(BASEICMSREG00 as numeric(9,2)) || '|' || "
                      "cast(PRECO as numeric(9,2))",
                      "PRODUTO order by CODPROD");
    }

    std::string estoques()
    {
        return linhas("CODPROD || '|' || CODEMPRESA || '|' || CODGRADE || '|' || cast(PRECOCUSTO as numeric(9,2))",
                      "COMPPROD order by CODPROD");
    }

    std::string gradesDosProdutos()
    {
        return linhas("CODPROD || ':' || CODGRADE", "PRODGRADE order by CODPROD, CODGRADE");
    }

    std::string grades() { return linhas("CODGRADE || '=' || DESCRICAO", "GRADE order by CODGRADE"); }

    std::string unidades() { return linhas("'[' || UNIDADE || ']'", "UNIDADES order by UNIDADE"); }
};

TEST_F(ImportaProdutosTest, CadaLinhaViraProdutoEstoqueEGrades)
{
    // What a previous run left: cleared first. Units and grades stay and are found.
    executaSql("insert into PRODUTO (CODPROD, REFERENCIA) values ('000009', 'ANTIGO')");
    // Rows of code 000009 in all three product tables must be gone after the run. Grade 0007 =
    // "02" and unit UN must be reused, not made again.
    executaSql("insert into COMPPROD (CODPROD, CODEMPRESA, CODGRADE) values ('000009', '00', '0000')");
    executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0007', '000009')");
    executaSql("insert into UNIDADES (UNIDADE) values ('UN')");
    executaSql("insert into GRADE (CODGRADE, DESCRICAO) values ('0007', '02')");

    // Cutting the line to 150 characters keeps the cost (columns 126–132) but drops the sale price
    // (194) and the grades (260). The expected rows show this as price 0.00, cost 3.90 and no
    // grade links.
    std::string linhaCurta = Produto{"0000005", "FITA  ISOLANTE", "", "", "CX", "T01", "0000390", "0000990", "01"}.linha();
    // The line ends at column 150: no sale price, no grades.
    linhaCurta.resize(150);
    // Five lines, the empty one among them. The second has a code padded with spaces, which comes
    // out as "45", and a lower-case "t01", which is not taxed.
    const std::vector<std::string> linhasExportadas = {
        Produto{"0000123", "  CAMISA  POLO   AZUL", "  GOLA  V ", "REF  77", "un", "T01", "0001250", "0002990",
                "0102000000"}
            .linha(),
        Produto{"   45  ", "A\xC7\xDA" "CAR CRISTAL", "", "", "KG", "t01", "", "0000001", "01  02"}.linha(),
        "",
        Produto{"0000004", "CAIXA D'\xC1GUA", "", "CX-500", "cx", "T02", "0018900", "0029900", "343"}.linha(),
        linhaCurta,
    };

    converte(TipoConversao::Produtos, linhasExportadas);

    // The bar maximum is the count of lines (5), read before any line is converted. Each line then
    // gives one advance, and the run ends with a blank status, the success box and the bar set
    // back to 0.
    std::vector<Evento> esperados = {Evento::status("Convertendo os dados de produtos..."), Evento::processa(),
                                     Evento::barraPosicao(0), Evento::barraMaximo(5)};
    esperados.insert(esperados.end(), 5, Evento::barraAvanca());
    esperados.insert(esperados.end(), {Evento::status(" "), Evento::processa(), Evento::informacao(sucesso),
                                       Evento::barraPosicao(0)});
    EXPECT_EQ(operador.eventos(), esperados);

    // Numbered from 000001 whatever the export's codes; the empty line is a
    // product too; units upper-cased; only "T01" exactly is taxed.
    EXPECT_EQ(produtos(), "000001|0000123|CAMISA POLO AZUL|GOLA V|REF 77|UN|UN|000|18.00|100.00|29.90;"
                          "000002|45|A\xC7\xDA" "CAR CRISTAL|||KG|KG|060|0.00|0.00|0.01;"
                          "000003|||||||060|0.00|0.00|0.00;"
                          "000004|0000004|CAIXA D'\xC1GUA||CX-500|CX|CX|060|0.00|0.00|299.00;"
                          "000005|0000005|FITA ISOLANTE|||CX|CX|000|18.00|100.00|0.00");
    // Cost is read in hundredths: "0001250" gives 12.50 and "0000390" gives 3.90. An empty cost
    // gives 0.00. Every product gets one stock row for company 00, grade 0000.
    EXPECT_EQ(estoques(), "000001|00|0000|12.50;000002|00|0000|0.00;000003|00|0000|0.00;000004|00|0000|189.00;"
                          "000005|00|0000|3.90");
    // Pairs of the cleaned list: "00" skipped; "01  02" shrinks to "01 02"
    // and reads "01", " 0", "2"; "343" ends with a single "3".
    EXPECT_EQ(grades(), "0007=02;0008=01;0009= 0;0010=2;0011=34;0012=3");
    // Product 1's "0102000000" gives the pairs 01, 02, 00, 00, 00: "02" finds the existing 0007,
    // "01" becomes the new 0008, and the zeros add nothing. The empty line and the cut line link
    // no grade.
    EXPECT_EQ(gradesDosProdutos(), "000001:0007;000001:0008;000002:0008;000002:0009;000002:0010;"
                                   "000004:0011;000004:0012");
    // Each unit made once, the empty one included.
    EXPECT_EQ(unidades(), "[];[CX];[KG];[UN]");

    // All five products carry the same fixed defaults, whatever their line held.
    EXPECT_EQ(valorSql("select count(*) from PRODUTO where ATIVO = 'S' and TIPOPROD = 'R' and PRODBLOQUEADO = 'N'"
                       " and CODTIPOPRODUTO = '00' and GRADE = 1 and DESCRICAO3 = '' and CODGRUPO = ''"
                       " and MULTDIVIDE = '' and FRACIONADO = '' and CODTRIBUT01 = '' and PRECO2 = 0"
                       " and PR_ULT_ENT1 = 0 and BASEICMSREG02 = 0 and DT_CADASTRO is null"
                       " and DATA_ULT_ENT1 is null and DATA_ULT_REAJUSTE is null"),
              "5");
    // Every stock row starts with zero quantities and zero averages.
    EXPECT_EQ(valorSql("select count(*) from COMPPROD where ESTOQUE = 0 and ESTOQUEDISPONIVEL = 0 and ESTMINIMO = 0"
                       " and ESTMAXIMO = 0 and PRECOMEDIO = 0 and PRECONF = 0"),
              "5");
}

TEST_F(ImportaProdutosTest, FalhaNumaLinhaPosteriorDesfazTudoEMostraOCodigo)
{
    // Two lines that convert on their own: the bar counts both before the third line fails. The
    // second line's "F01" also goes through the untaxed path.
    const std::vector<std::string> boas = {
        Produto{"0000001", "PRIMEIRO", "", "", "UN", "T01", "0000100", "0000200", "0102"}.linha(),
        Produto{"0000002", "SEGUNDO", "", "", "KG", "F01", "0000100", "0000200", "03"}.linha(),
    };
    // Each case breaks only the third line. The fourth line is never read.
    const struct {
        const char* nome;
        const char* preparo;   // SQL run before the conversion, or nullptr
        std::string terceira;  // the third line
        const char* registro;  // the code shown in the plain box
        std::size_t avancos;   // lines done before the failure
        std::string causa;     // the end of the error text
    } casos[] = {
        {"preço com letras", nullptr,
         Produto{"0000003", "TERCEIRO", "", "", "CX", "T01", "0000100", " 12A 0", "04"}.linha(), "000003", 2,
         "'12A 0' is not a valid floating point value"},
        {"custo com letras", nullptr, Produto{"0000003", "TERCEIRO", "", "", "CX", "T01", "1,5", "", ""}.linha(), "000003", 2,
         "'1,5' is not a valid floating point value"},
        {"produto recusado pelo banco",
         "alter table PRODUTO add constraint CK_PRODUTO_TESTE check (DESCRICAO <> 'RECUSADO')",
         Produto{"0000003", "RECUSADO", "", "", "CX", "T01", "0000100", "0000200", "04"}.linha(), "000003", 2,
         "CK_PRODUTO_TESTE"},
        // The product writer was reset by its insert: its initial code shows.
        {"estoque recusado pelo banco",
         "alter table COMPPROD add constraint CK_COMPPROD_TESTE check (PRECOCUSTO <> 9.99)",
         Produto{"0000003", "TERCEIRO", "", "", "CX", "T01", "0000999", "0000200", "04"}.linha(), "000000", 2,
         "CK_COMPPROD_TESTE"},
    };
    // The database is not rebuilt between cases, so a constraint added by one case stays for the
    // later ones. Each constraint rejects only its own value, so the other cases still pass it.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.preparo)
            executaSql(caso.preparo);
        // Drops the events of the previous case, so the counts below cover this run only.
        operador.limpa();
        std::vector<std::string> linhasExportadas = boas;
        linhasExportadas.push_back(caso.terceira);
        linhasExportadas.push_back(Produto{"0000004", "NAO CHEGA", "", "", "PC", "T01", "", "", "05"}.linha());

        // falhaDe runs the conversion expecting it to throw and returns the error text.
        const std::string mensagem = falhaDe(TipoConversao::Produtos, linhasExportadas);

        // The one Mensagem event names the record being written when the run stopped.
        EXPECT_EQ(operador.doTipo(Evento::Tipo::Mensagem), std::vector<Evento>{Evento::mensagem(caso.registro)});
        EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraAvanca).size(), caso.avancos);
        EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{});
        // The error text starts with the prefix twice, each followed by "\r", before the cause.
        const std::string doisPrefixos = std::string(prefixo) + "\r" + prefixo + "\r";
        EXPECT_EQ(mensagem.rfind(doisPrefixos, 0), 0u) << mensagem;
        EXPECT_NE(mensagem.find(caso.causa), std::string::npos) << mensagem;
        // The failure must roll the transaction back. The table counts below confirm that nothing
        // written earlier in the run survived.
        EXPECT_FALSE(conversor.dbResult().transacao().emAndamento());
        // Nothing of the run remains, the units and grades made on the way included.
        for (const char* tabela : {"PRODUTO", "COMPPROD", "PRODGRADE", "GRADE", "UNIDADES"})
            EXPECT_EQ(contaLinhas(tabela), 0) << tabela;
        // Closes the connection the failed run left, so every case starts from a closed
        // connection.
        conversor.desconectaBanco();
    }
}

TEST_F(ImportaProdutosTest, FalhaAntesDaPrimeiraLinhaMostraSeisZeros)
{
    // With no export to read, the failure reports code "000000", because no record was started.
    EXPECT_EQ(registroSemExportacao(TipoConversao::Produtos), std::vector<Evento>{Evento::mensagem("000000")});
}

// Codes run 000001 to 999999, so 999999 lines is the largest total verificaTotal accepts.
TEST_F(ImportaProdutosTest, MaisLinhasDoQueSeisDigitosNumeramSaoRecusadas)
{
    LeitorProdutos leitor(conexao, operador);
    EXPECT_NO_THROW(leitor.verificaTotal(0));
    EXPECT_NO_THROW(leitor.verificaTotal(999999));
    for (const std::size_t linhas : {std::size_t{1000000}, std::size_t{1234567}}) {
        try {
            leitor.verificaTotal(linhas);
            ADD_FAILURE() << linhas << " linhas passaram";
        } catch (const std::runtime_error& erro) {
            const std::string mensagem = erro.what();
            // The error must name both the rejected count and the limit.
            EXPECT_NE(mensagem.find(" " + std::to_string(linhas) + " linhas"), std::string::npos) << mensagem;
            EXPECT_NE(mensagem.find("999999"), std::string::npos) << mensagem;
        }
    }
}

TEST_F(ImportaProdutosTest, ExportacaoDeUmMilhaoDeLinhasNaoGravaNada)
{
    // One million empty lines: cheap to write and to count.
    {
        // Binary mode writes "\r\n" as is on every platform, so the line count is exact.
        std::ofstream saida(exportacao, std::ios::binary);
        // 1000 line ends per block, written 1000 times: 1,000,000 lines, one over the limit.
        const std::string bloco = [] {
            std::string texto;
            for (int i = 0; i < 1000; ++i)
                texto += "\r\n";
            return texto;
        }();
        for (int i = 0; i < 1000; ++i)
            saida << bloco;
    }
    EXPECT_THROW(converteArquivo(TipoConversao::Produtos, exportacao), std::runtime_error);

    // The total is checked before the bar gets a maximum or any line is converted.
    EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraAvanca).size(), 0u);
    EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraMaximo).size(), 0u);
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Mensagem), std::vector<Evento>{Evento::mensagem("000000")});
    for (const char* tabela : {"PRODUTO", "COMPPROD", "UNIDADES"})
        EXPECT_EQ(contaLinhas(tabela), 0) << tabela;
}

TEST_F(ImportaProdutosTest, ExemploConverteSemErros)
{
    converteArquivo(TipoConversao::Produtos, exemplo("produtos.TXT"));

    EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{Evento::informacao(sucesso)});
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Alerta), std::vector<Evento>{});
    // One advance per line, so this is the count of lines in the sample.
    const auto linhasDoExemplo = static_cast<int>(operador.doTipo(Evento::Tipo::BarraAvanca).size());
    EXPECT_GE(linhasDoExemplo, 20);
    EXPECT_EQ(contaLinhas("PRODUTO"), linhasDoExemplo);
    EXPECT_EQ(contaLinhas("COMPPROD"), linhasDoExemplo);
    // Every product keeps its own old code, which the inventory looks up.
    EXPECT_EQ(valorSql("select count(distinct REFERENCIA) from PRODUTO where REFERENCIA <> ''"),
              std::to_string(linhasDoExemplo));
    EXPECT_EQ(valorSql("select count(*) from PRODUTO where UNIDADEENT <> upper(UNIDADEENT) or UNIDADEENT = ''"
                       " or UNIDADESAIDA <> UNIDADEENT"),
              "0");
    // Both tax codes, grades linked, and accents kept.
    EXPECT_NE(valorSql("select count(*) from PRODUTO where CODTRIBUT00 = '000'"), "0");
    EXPECT_NE(valorSql("select count(*) from PRODUTO where CODTRIBUT00 = '060'"), "0");
    EXPECT_NE(contaLinhas("PRODGRADE"), 0);
    // The description's non-ASCII bytes must reach the database unchanged.
    EXPECT_EQ(valorSql("select DESCRICAO from PRODUTO where REFERENCIA = '0001002'"), "CAL\xC7" "A JEANS MASCULINA");
    EXPECT_EQ(valorSql("select count(*) from UNIDADES where UNIDADE <> upper(UNIDADE)"), "0");
}

} // namespace
