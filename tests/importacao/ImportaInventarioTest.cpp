// The inventory count export converted end to end through the engine, into a
// real database holding the products it refers to, and checked row by row.

#include "ExportacaoTeste.h"

#include "banco/Consulta.h"
#include "conversao/FormatoRegional.h"

#include <ctime>

namespace {

const std::string sucesso = "Conversão de Inventário concluída com sucesso!";

/// Today in the pattern `padrao`.
std::string hoje(std::string_view padrao)
{
    const std::time_t agora = std::time(nullptr);
    const std::tm* local = std::localtime(&agora);
    return FormataDataNoPadrao(padrao, local->tm_year + 1900, static_cast<unsigned>(local->tm_mon + 1),
                               static_cast<unsigned>(local->tm_mday));
}

/// An inventory count line; the unread columns carry text that must not show up.
struct Contagem {
    std::string referencia, grade, empresa, quantidade;

    std::string linha() const
    {
        return LinhaFixa()
            .poe(1, 7, referencia)
            .poe(8, 2, grade)
            .poe(10, 2, "##")
            .poe(12, 2, empresa)
            .poe(14, 4, quantidade)
            .poe(18, 12, "NAO E LIDO")
            .texto();
    }
};

/// An INVENTA row as stored, in the order of `colunasGravadas`.
struct Gravado {
    std::string codEmpresa, codProd, documento, codGrade, quantidade, processado, dataInv;
    bool operator==(const Gravado&) const = default;
};

std::ostream& operator<<(std::ostream& saida, const Gravado& g)
{
    return saida << '{' << g.codEmpresa << '|' << g.codProd << '|' << g.documento << '|' << g.codGrade << '|'
                 << g.quantidade << '|' << g.processado << '|' << g.dataInv << '}';
}

class ImportaInventarioTest : public TesteDeExportacao {
protected:
    /// The counts, ordered by quantity (each test gives every line its own).
    std::vector<Gravado> contagens()
    {
        Consulta consulta(conexao);
        conexao.transacao().inicia();
        consulta.setSQL("select CODEMPRESA, CODPROD, DOCUMENTO, CODGRADE, QUANTIDADE, PROCESSADO, DATAINV "
                        "from INVENTA order by QUANTIDADE");
        std::vector<Gravado> linhas;
        consulta.abre();
        for (bool haLinha = !consulta.vazia(); haLinha; haLinha = consulta.proxima()) {
            Gravado g;
            std::string* campos[] = {&g.codEmpresa, &g.codProd,    &g.documento, &g.codGrade,
                                     &g.quantidade, &g.processado, &g.dataInv};
            for (unsigned i = 0; i < std::size(campos); ++i)
                *campos[i] = consulta.campoNaPosicao(i);
            linhas.push_back(g);
        }
        consulta.fecha();
        conexao.transacao().confirma();
        return linhas;
    }

    std::string grades()
    {
        return valorSql("select list(CODGRADE || '=' || DESCRICAO || '.', ';') from "
                        "(select CODGRADE, DESCRICAO from GRADE order by CODGRADE)");
    }
};

TEST_F(ImportaInventarioTest, CadaLinhaViraUmaContagemDoProdutoDaReferencia)
{
    // The document and the count's date are day first whatever the regional
    // settings, and a quantity with a point is not read by them.
    FixaFormatoRegional regional("yyyy-mm-dd", ',');
    executaSql("insert into PRODUTO (CODPROD, REFERENCIA) values ('000001', '1234')");
    executaSql("insert into PRODUTO (CODPROD, REFERENCIA) values ('000002', 'ABC-9')");
    executaSql("insert into PRODUTO (CODPROD, REFERENCIA) values ('000003', 'X 1')");
    executaSql("insert into PRODUTO (CODPROD, REFERENCIA) values ('000004', '7654321')");
    executaSql("insert into GRADE (CODGRADE, DESCRICAO) values ('0005', 'GG')");

    const std::vector<std::string> linhas = {
        Contagem{"1234", "P ", "01", "0012"}.linha(),
        // A grade in lower case finds the one stored in upper case.
        Contagem{"ABC-9", "gg", "02", "  15"}.linha(),
        Contagem{"X 1", "P ", "03", "12.5"}.linha(),
        // Leading blanks keep the product from being found.
        Contagem{" 1234", "M ", "04", "0020"}.linha(),
        // No such product: written with an empty code, its grade made all the same.
        Contagem{"9999999", "  ", "02", "0030"}.linha(),
        Contagem{"7654321", "P ", "01", "0.25"}.linha(),
        // A product counted again, in another grade.
        Contagem{"1234", "GG", "03", "0040"}.linha(),
        // Nothing is trimmed: a company of one digit and a blank is not "01".
        Contagem{"ABC-9", "P ", "1", "0050"}.linha(),
    };

    converte(TipoConversao::Inventario, linhas);

    std::vector<Evento> esperados = {Evento::status("Convertendo os dados do inventário de produtos..."),
                                     Evento::processa(), Evento::barraPosicao(0), Evento::barraMaximo(8)};
    esperados.insert(esperados.end(), 8, Evento::barraAvanca());
    esperados.insert(esperados.end(), {Evento::status(" "), Evento::processa(), Evento::informacao(sucesso),
                                       Evento::barraPosicao(0)});
    EXPECT_EQ(operador.eventos(), esperados);

    EXPECT_EQ(grades(), "0005=GG.;0006=P .;0007=M .;0008=  .");

    const std::string documento = hoje("ddmmyyyy");
    const std::string data = hoje("yyyy-mm-dd");
    const std::vector<Gravado> esperadosPorQuantidade = {
        {"00", "000004", documento, "0006", "0.2500", "N", data},
        {"00", "000001", documento, "0006", "12.0000", "N", data},
        {"03", "000003", documento, "0006", "12.5000", "N", data},
        {"01", "000002", documento, "0005", "15.0000", "N", data},
        {"04", "", documento, "0007", "20.0000", "N", data},
        {"01", "", documento, "0008", "30.0000", "N", data},
        {"03", "000001", documento, "0005", "40.0000", "N", data},
        {"1 ", "000002", documento, "0006", "50.0000", "N", data},
    };
    EXPECT_EQ(contagens(), esperadosPorQuantidade);
}

TEST_F(ImportaInventarioTest, FalhaNumaLinhaPosteriorDesfazTudoSemMostrarORegistro)
{
    executaSql("insert into PRODUTO (CODPROD, REFERENCIA) values ('000001', '1234')");
    struct Caso {
        const char* descricao;
        std::string linhaRuim;
        std::string causa;
    };
    const Caso casos[] = {
        {"a quantity with letters", Contagem{"1234", "G ", "01", "AB12"}.linha(),
         "conversion error from string \"AB12\""},
        {"an empty line", "", "conversion error from string \"\""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        operador.limpa();
        const std::vector<std::string> linhas = {
            Contagem{"1234", "P ", "01", "0001"}.linha(),
            Contagem{"5555", "M ", "02", "0002"}.linha(),
            caso.linhaRuim,
            Contagem{"1234", "GG", "01", "0004"}.linha(),
        };

        const std::string mensagem = falhaDe(TipoConversao::Inventario, linhas);

        EXPECT_EQ(operador.doTipo(Evento::Tipo::Mensagem), std::vector<Evento>{});
        EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraAvanca).size(), 2u);
        EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{});
        const std::string doisPrefixos = std::string(prefixo) + "\r" + prefixo + "\r";
        EXPECT_EQ(mensagem.rfind(doisPrefixos, 0), 0u) << mensagem;
        EXPECT_NE(mensagem.find(caso.causa), std::string::npos) << mensagem;
        EXPECT_EQ(contaLinhas("INVENTA"), 0);
        EXPECT_EQ(contaLinhas("GRADE"), 0) << "the grades made on the way are undone as well";
    }
}

TEST_F(ImportaInventarioTest, ExemploConverteDepoisDoExemploDeProdutos)
{
    converteArquivo(TipoConversao::Produtos, exemplo("produtos.TXT"));
    ASSERT_EQ(operador.doTipo(Evento::Tipo::Informacao),
              std::vector<Evento>{Evento::informacao("Conversão de Produtos concluída com sucesso!")});
    const int gradesDosProdutos = contaLinhas("GRADE");
    operador.limpa();

    converteArquivo(TipoConversao::Inventario, exemplo("inventario.TXT"));

    EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{Evento::informacao(sucesso)});
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Alerta), std::vector<Evento>{});
    const auto linhas = static_cast<int>(operador.doTipo(Evento::Tipo::BarraAvanca).size());
    EXPECT_GE(linhas, 20);
    EXPECT_EQ(contaLinhas("INVENTA"), linhas);
    // Every count found its product, and went to a grade of that product or,
    // for the products sold without grades, to the one grade the counts add.
    EXPECT_EQ(valorSql("select count(*) from INVENTA i join PRODUTO p on p.CODPROD = i.CODPROD"), std::to_string(linhas));
    EXPECT_EQ(contaLinhas("GRADE"), gradesDosProdutos + 1);
    EXPECT_EQ(valorSql("select count(*) from INVENTA i join GRADE g on g.CODGRADE = i.CODGRADE where "
                       "g.DESCRICAO = '00' or exists (select 1 from PRODGRADE pg where pg.CODPROD = i.CODPROD "
                       "and pg.CODGRADE = i.CODGRADE)"),
              std::to_string(linhas));
    EXPECT_EQ(valorSql("select count(distinct CODEMPRESA) from INVENTA where CODEMPRESA in ('00', '01', '03')"), "3");
}

} // namespace
