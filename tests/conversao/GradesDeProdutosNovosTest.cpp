// Grade links of a run that numbers its products afresh: the search for a
// link is left out only when PRODGRADE was empty, and the links remembered
// are those of the last product.

#include "BancoTeste.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "conversao/TConversao.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GradesDeProdutosNovosTest : public TesteEmTransacao {
protected:
    std::string links()
    {
        return valorSql("select cast(list(CODPROD || ':' || CODGRADE, ';') as varchar(1000)) from "
                        "(select CODPROD, CODGRADE from PRODGRADE order by CODPROD, CODGRADE)");
    }

    OperadorGravador operador;
    TConversao conversao{conexao, operador};
};

TEST_F(GradesDeProdutosNovosTest, TabelaVaziaGravaCadaParUmaVezSemProcurar)
{
    ASSERT_TRUE(conversao.PreparaGradesDeProdutosNovos());
    for (const char* grade : {"0001", "0002", "0001"})
        conversao.GravaProdGrade(grade, "000001");
    for (const char* grade : {"0002", "0003", "0003"})
        conversao.GravaProdGrade(grade, "000002");
    EXPECT_EQ(links(), "000001:0001;000001:0002;000002:0002;000002:0003");

    // No search: a link made behind the object's back is inserted again, and
    // the database refuses it.
    executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0001', '000003')");
    EXPECT_THROW(conversao.GravaProdGrade("0001", "000003"), ErroBanco);
}

TEST_F(GradesDeProdutosNovosTest, TabelaComLinhasContinuaProcurando)
{
    executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0001', '000001')");
    ASSERT_FALSE(conversao.PreparaGradesDeProdutosNovos());

    conversao.GravaProdGrade("0001", "000001");
    conversao.GravaProdGrade("0002", "000001");
    conversao.GravaProdGrade("0001", "000002");
    // Back to a product left behind: its links are found in the table.
    conversao.GravaProdGrade("0002", "000001");
    EXPECT_EQ(links(), "000001:0001;000001:0002;000002:0001");
}

TEST_F(GradesDeProdutosNovosTest, SemPrepararProcuraMesmoComATabelaVazia)
{
    conversao.GravaProdGrade("0001", "000001");
    conversao.GravaProdGrade("0001", "000002");
    executaSql("insert into PRODGRADE (CODGRADE, CODPROD) values ('0002', '000003')");
    conversao.GravaProdGrade("0002", "000003");
    conversao.GravaProdGrade("0001", "000001");
    EXPECT_EQ(links(), "000001:0001;000002:0001;000003:0002");
}

} // namespace
