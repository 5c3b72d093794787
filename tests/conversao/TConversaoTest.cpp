#include "BancoTeste.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "conversao/TConversao.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::PrintToString;

const std::string alertaUnidade = "Erro ao converter Unidade.";
const std::string alertaTipoDocto = "Erro ao converter Tipo de Documento.";

/// The lookups as a line reader uses them: one object, every call inside the
/// run's one transaction, which the test rolls back at its end.
class TConversaoTest : public TesteEmTransacao {
protected:
    /// Makes the database refuse some rows of a table, as a real target may
    /// through its own constraints. Schema changes are committed on their own,
    /// so the run's transaction is restarted around it.
    void recusa(const std::string& tabela, const std::string& condicaoAceita)
    {
        conexao.transacao().confirma();
        executaSql("alter table " + tabela + " add constraint CK_TESTE check (" + condicaoAceita + ")");
        conexao.transacao().inicia();
    }

    std::string conta(const std::string& tabela, const std::string& onde)
    {
        return valorSql("select count(*) from " + tabela + " where " + onde);
    }

    std::vector<Evento> alertas() const { return operador.doTipo(Evento::Tipo::Alerta); }

    OperadorGravador operador;
    TConversao conversao{conexao, operador};
};

// --- ConverteUnidade -------------------------------------------------------

TEST_F(TConversaoTest, ConverteUnidadeTomaDoisCaracteresEmMaiusculasECriaUmaVez)
{
    struct Caso {
        std::string unidade;
        std::string codigo;
    };
    const Caso casos[] = {
        {"un", "UN"}, {"CAIXA", "CA"}, {"M", "M"}, {"", ""}, {"\xe7x", "\xe7X"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.unidade));
        // Twice, as two lines of one run: made by the first, found by the second.
        EXPECT_EQ(conversao.ConverteUnidade(caso.unidade), caso.codigo);
        EXPECT_EQ(conversao.ConverteUnidade(caso.unidade), caso.codigo);
        EXPECT_EQ(conta("UNIDADES", "UNIDADE = '" + caso.codigo + "'"), "1");
    }
    // Written another way, the same unit.
    EXPECT_EQ(conversao.ConverteUnidade("Unidade"), "UN");
    EXPECT_EQ(contaLinhas("UNIDADES"), 5);
    EXPECT_TRUE(operador.eventos().empty());
}

TEST_F(TConversaoTest, ConverteUnidadeAchaAUnidadeQueJaExistia)
{
    executaSql("insert into UNIDADES (UNIDADE) values ('KG')");
    EXPECT_EQ(conversao.ConverteUnidade("kg"), "KG");
    EXPECT_EQ(contaLinhas("UNIDADES"), 1);
}

TEST_F(TConversaoTest, ConverteUnidadeAbsorveARecusaComAlertaEOTransacaoSegue)
{
    recusa("UNIDADES", "UNIDADE <> 'XX'");
    EXPECT_EQ(conversao.ConverteUnidade("xx"), "XX");
    EXPECT_EQ(operador.eventos(), std::vector<Evento>{Evento::alerta(alertaUnidade)});
    EXPECT_EQ(contaLinhas("UNIDADES"), 0);

    // The refusal is not remembered as success: the same unit goes to the
    // database again and is refused again.
    EXPECT_EQ(conversao.ConverteUnidade("XX"), "XX");
    EXPECT_EQ(alertas(), (std::vector<Evento>{Evento::alerta(alertaUnidade), Evento::alerta(alertaUnidade)}));

    // The run's transaction is still usable: the next lookups work in it and
    // what they made is committed with it.
    EXPECT_EQ(conversao.ConverteUnidade("PC"), "PC");
    EXPECT_EQ(conversao.BuscaGrade("P"), "0001");
    EXPECT_EQ(alertas().size(), 2u);
    conexao.transacao().confirma();
    EXPECT_EQ(valorSql("select list(UNIDADE) from UNIDADES"), "PC");
    EXPECT_EQ(contaLinhas("GRADE"), 1);
}

// --- ConverteTipoDocto -----------------------------------------------------

TEST_F(TConversaoTest, ConverteTipoDoctoCriaUmaVezComDescricaoCortadaEmMaiusculas)
{
    for (int vez = 0; vez < 3; ++vez)
        EXPECT_EQ(conversao.ConverteTipoDocto("DP", "DUPLICATA"), "DP");
    EXPECT_EQ(contaLinhas("TIPODOC"), 1);
    EXPECT_EQ(valorSql("select DESCTIPO from TIPODOC where TIPODOCTO = 'DP'"), "DUPLICATA");

    EXPECT_EQ(conversao.ConverteTipoDocto("chq", "cheque pr\xe9-datado do cliente"), "CH");
    EXPECT_EQ(valorSql("select DESCTIPO from TIPODOC where TIPODOCTO = 'CH'"), "CHEQUE PR\xe9-DATA");
    EXPECT_TRUE(operador.eventos().empty());
}

TEST_F(TConversaoTest, ConverteTipoDoctoAchaOQueJaExistiaSemTrocarADescricao)
{
    executaSql("insert into TIPODOC (TIPODOCTO, DESCTIPO) values ('DP', 'DUPLICATA MERC')");
    EXPECT_EQ(conversao.ConverteTipoDocto("dp", "OUTRA"), "DP");
    EXPECT_EQ(contaLinhas("TIPODOC"), 1);
    EXPECT_EQ(valorSql("select DESCTIPO from TIPODOC"), "DUPLICATA MERC");
}

TEST_F(TConversaoTest, ConverteTipoDoctoAbsorveARecusaComAlerta)
{
    recusa("TIPODOC", "TIPODOCTO <> 'DP'");
    EXPECT_EQ(conversao.ConverteTipoDocto("DP", "DUPLICATA"), "DP");
    EXPECT_EQ(conversao.ConverteTipoDocto("DP", "DUPLICATA"), "DP");
    EXPECT_EQ(operador.eventos(),
              (std::vector<Evento>{Evento::alerta(alertaTipoDocto), Evento::alerta(alertaTipoDocto)}));
    EXPECT_EQ(conversao.ConverteTipoDocto("CH", "CHEQUE"), "CH");
    EXPECT_EQ(valorSql("select list(TIPODOCTO) from TIPODOC"), "CH");
}

// --- BuscaGrade ------------------------------------------------------------

TEST_F(TConversaoTest, BuscaGradeNumeraDeUmEAchaPelaDescricaoEmMaiusculas)
{
    EXPECT_EQ(conversao.BuscaGrade("azul"), "0001");
    EXPECT_EQ(conversao.BuscaGrade("VERDE"), "0002");
    EXPECT_EQ(conversao.BuscaGrade("Azul"), "0001");
    EXPECT_EQ(conversao.BuscaGrade("AZUL"), "0001");
    EXPECT_EQ(contaLinhas("GRADE"), 2);
    EXPECT_EQ(valorSql("select DESCRICAO from GRADE where CODGRADE = '0001'"), "AZUL");
}

TEST_F(TConversaoTest, BuscaGradeRepassaARecusaDoBancoSemLembrarDela)
{
    recusa("GRADE", "DESCRICAO <> 'PROIBIDA'");
    try {
        conversao.BuscaGrade("proibida");
        FAIL() << "a grade recusada passou";
    } catch (const ErroBanco& erro) {
        EXPECT_NE(std::string(erro.what()).find("CK_TESTE"), std::string::npos) << erro.what();
    }
    EXPECT_THROW(conversao.BuscaGrade("PROIBIDA"), ErroBanco);
    EXPECT_TRUE(operador.eventos().empty());
    // The transaction goes on, and the refused grade took no code.
    EXPECT_EQ(conversao.BuscaGrade("LIVRE"), "0001");
    EXPECT_EQ(contaLinhas("GRADE"), 1);
}

TEST_F(TConversaoTest, BuscaGradeRepassaUmMaiorCodigoQueNaoENumero)
{
    executaSql("insert into GRADE (CODGRADE, DESCRICAO) values ('0\xC7" "A1', 'X')");
    try {
        conversao.BuscaGrade("NOVA");
        FAIL() << "o código 0ÇA1 foi aceito como número";
    } catch (const std::runtime_error& erro) {
        // The code enters the message as operator text.
        EXPECT_NE(std::string(erro.what()).find("'0ÇA1'"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(contaLinhas("GRADE"), 1);
    // The grade that exists is still found.
    EXPECT_EQ(conversao.BuscaGrade("x"), "0\xC7" "A1");
}

// --- BuscaCidade -----------------------------------------------------------

TEST_F(TConversaoTest, BuscaCidadeNumeraDeUmEAchaPorNomeEEstado)
{
    EXPECT_EQ(conversao.BuscaCidade("curitiba", "PR"), "00001");
    EXPECT_EQ(conversao.BuscaCidade("LONDRINA", "PR"), "00002");
    EXPECT_EQ(conversao.BuscaCidade("Curitiba", "PR"), "00001");
    // Same name, another state: another city.
    EXPECT_EQ(conversao.BuscaCidade("CURITIBA", "SC"), "00003");
    EXPECT_EQ(contaLinhas("CIDADES"), 3);
    EXPECT_EQ(valorSql("select CIDADE || '/' || ESTADO from CIDADES where CODCIDADE = '00001'"), "CURITIBA/PR");
}

TEST_F(TConversaoTest, BuscaCidadeComparaOEstadoEmMaiusculas)
{
    EXPECT_EQ(conversao.BuscaCidade("Maring\xe1", "PR"), "00001");
    EXPECT_EQ(conversao.BuscaCidade("MARING\xe1", "pr"), "00001");
    EXPECT_EQ(conversao.BuscaCidade("cascavel", "pr"), "00002");
    EXPECT_EQ(valorSql("select ESTADO from CIDADES where CODCIDADE = '00002'"), "PR");

    // Also for a city the object never saw, made by someone else.
    executaSql("insert into CIDADES (CODCIDADE, CIDADE, ESTADO) values ('00500', 'TOLEDO', 'PR')");
    TConversao nova(conexao, operador);
    EXPECT_EQ(nova.BuscaCidade("toledo", "Pr"), "00500");
    EXPECT_EQ(contaLinhas("CIDADES"), 3);
}

TEST_F(TConversaoTest, BuscaCidadeBhteEBeloHorizonteDeQualquerEstado)
{
    executaSql("insert into CIDADES (CODCIDADE, CIDADE, ESTADO) values ('00031', 'BELO HORIZONTE', 'XX')");
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "MG"), "00031");
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "MG"), "00031");
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "SP"), "00031");
    EXPECT_EQ(contaLinhas("CIDADES"), 1);

    // Lower case, or blanks around it, is just a city named BHTE, even after
    // the rule was applied to the same state.
    EXPECT_EQ(conversao.BuscaCidade("bhte", "MG"), "00032");
    EXPECT_EQ(conversao.BuscaCidade("BHTE ", "SP"), "00033");
    EXPECT_EQ(conta("CIDADES", "CIDADE = 'BHTE'"), "2");
    // From now on BHTE of those states is found by name before the rule.
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "MG"), "00032");
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "RJ"), "00031");
}

TEST_F(TConversaoTest, BuscaCidadeBhteSemBeloHorizonteCriaBhte)
{
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "MG"), "00001");
    EXPECT_EQ(conversao.BuscaCidade("bhte", "mg"), "00001");
    EXPECT_EQ(conversao.BuscaCidade("BHTE", "SP"), "00002");
    EXPECT_EQ(conta("CIDADES", "CIDADE = 'BHTE'"), "2");
    EXPECT_EQ(conta("CIDADES", "CIDADE = 'BELO HORIZONTE'"), "0");
}

TEST_F(TConversaoTest, BuscaCidadeRepassaARecusaDoBanco)
{
    recusa("CIDADES", "CIDADE <> 'PROIBIDA'");
    EXPECT_THROW(conversao.BuscaCidade("proibida", "PR"), ErroBanco);
    EXPECT_THROW(conversao.BuscaCidade("PROIBIDA", "PR"), ErroBanco);
    EXPECT_EQ(conversao.BuscaCidade("LIVRE", "PR"), "00001");
    EXPECT_TRUE(operador.eventos().empty());
}

// --- Codes of new grades and cities ---------------------------------------

TEST_F(TConversaoTest, CodigoNovoEOMaiorMaisUmMesmoQuandoPassaDaLargura)
{
    struct Caso {
        bool cidade; ///< BuscaCidade, else BuscaGrade
        std::vector<std::string> existentes;
        std::string proximo;
    };
    const Caso casos[] = {
        {false, {"0001", "0007", "0003"}, "0008"},
        {false, {"0009"}, "0010"},
        {false, {"9999"}, "10000"},
        // Once a code has outgrown the width, it is still the highest one.
        {false, {"9999", "10000", "0500"}, "10001"},
        {true, {"00009"}, "00010"},
        {true, {"00099", "00012"}, "00100"},
        {true, {"12"}, "00013"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(PrintToString(caso.existentes));
        const std::string tabela = caso.cidade ? "CIDADES" : "GRADE";
        executaSql("delete from " + tabela);
        for (std::size_t i = 0; i < caso.existentes.size(); ++i) {
            const std::string nome = "'C" + std::to_string(i) + "'";
            executaSql(caso.cidade ? "insert into CIDADES (CODCIDADE, CIDADE, ESTADO) values ('" +
                                         caso.existentes[i] + "', " + nome + ", 'PR')"
                                   : "insert into GRADE (CODGRADE, DESCRICAO) values ('" + caso.existentes[i] +
                                         "', " + nome + ")");
        }
        TConversao nova(conexao, operador);
        EXPECT_EQ(caso.cidade ? nova.BuscaCidade("nova", "PR") : nova.BuscaGrade("nova"), caso.proximo);
        EXPECT_EQ(conta(tabela, (caso.cidade ? "CODCIDADE" : "CODGRADE") + std::string(" = '") + caso.proximo +
                                    "' and " + (caso.cidade ? "CIDADE" : "DESCRICAO") + " = 'NOVA'"),
                  "1");
    }
}

// --- GravaProdGrade --------------------------------------------------------

TEST_F(TConversaoTest, GravaProdGradeGravaCadaParUmaVez)
{
    conversao.GravaProdGrade("0001", "000001");
    conversao.GravaProdGrade("0001", "000001");
    conversao.GravaProdGrade("0002", "000001");
    conversao.GravaProdGrade("0001", "000002");
    EXPECT_EQ(contaLinhas("PRODGRADE"), 3);

    executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0009', 'AB')");
    TConversao nova(conexao, operador);
    nova.GravaProdGrade("0009", "ab");
    EXPECT_EQ(contaLinhas("PRODGRADE"), 4);
}

TEST_F(TConversaoTest, GravaProdGradeGravaOParComoVeioEProcuraEmMaiusculas)
{
    conversao.GravaProdGrade("0001", "ab");
    EXPECT_EQ(conta("PRODGRADE", "CODPROD = 'ab'"), "1");
    // The stored pair is not upper case, so the search misses it and the
    // database refuses the second copy: that refusal reaches the caller.
    EXPECT_THROW(conversao.GravaProdGrade("0001", "ab"), ErroBanco);
    EXPECT_EQ(contaLinhas("PRODGRADE"), 1);
}

// --- All of them in one run ------------------------------------------------

TEST_F(TConversaoTest, OQueUmaConsultaCriaAOutraVeNaMesmaTransacao)
{
    EXPECT_EQ(conversao.BuscaGrade("P"), "0001");
    EXPECT_EQ(conversao.ConverteUnidade("un"), "UN");
    conversao.GravaProdGrade("0001", "000001");

    // A second object of the same run sees what the first one made.
    TConversao outra(conexao, operador);
    EXPECT_EQ(outra.BuscaGrade("p"), "0001");
    EXPECT_EQ(outra.BuscaGrade("M"), "0002");
    EXPECT_EQ(outra.ConverteUnidade("UN"), "UN");
    outra.GravaProdGrade("0001", "000001");
    EXPECT_EQ(contaLinhas("GRADE"), 2);
    EXPECT_EQ(contaLinhas("UNIDADES"), 1);
    EXPECT_EQ(contaLinhas("PRODGRADE"), 1);

    // Rolled back with the run, they are gone; a new run makes them afresh.
    conexao.transacao().cancela();
    conexao.transacao().inicia();
    EXPECT_EQ(contaLinhas("GRADE"), 0);
    TConversao novaExecucao(conexao, operador);
    EXPECT_EQ(novaExecucao.BuscaGrade("M"), "0001");
    EXPECT_TRUE(operador.eventos().empty());
}

} // namespace
