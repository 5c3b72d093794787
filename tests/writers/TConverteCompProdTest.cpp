/*
 * Tests the stock writer TConverteCompProd against the COMPPROD table. The checks cover how
 * Setcodprod zero-fills the code, what a row holds when written straight after construction, and
 * that Grava keeps every field from one row to the next. LimpaCampos resets the fields that have
 * setters but not the public numeric fields set directly. A failing write throws ErroBanco and
 * keeps the fields.
 */
#include "TesteDeEscritor.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "conversao/FormatoRegional.h"
#include "writers/classConvCompProd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Registro = TConverteCompProd::Registro;

class TConverteCompProdTest : public TesteEmTransacao {
protected:
    /// The stock row of `codprod`, every column in the insert's order, numbers
    /// with two decimals, NULL shown as "<nulo>".
    std::string linha(const std::string& codprod)
    {
        // Builds one pipe-joined expression. Codes are read as they are; numbers are cast so 2.5
        // reads "2.50", e.g. coalesce(cast(ESTOQUE as numeric(18,2)), '<nulo>').
        std::string colunas;
        for (const char* coluna : {"CODPROD", "CODEMPRESA", "CODGRADE", "ESTOQUE", "ESTOQUEDISPONIVEL", "ESTMINIMO",
                                   "ESTMAXIMO", "PRECOMEDIO", "PRECOCUSTO", "PRECONF"}) {
            const std::string_view nome = coluna;
            const std::string valor = nome.substr(0, 3) == "COD" ? std::string(nome)
                                                                  : "cast(" + std::string(nome) + " as numeric(18,2))";
            colunas.append(colunas.empty() ? "" : " || '|' || ").append("coalesce(" + valor + ", '<nulo>')");
        }
        return valorSql("select " + colunas + " from COMPPROD where CODPROD = '" + codprod + "'");
    }

    // A comma as decimal separator: numbers must not go through it.
    FixaFormatoRegional regional{"dd/mm/yyyy", ','};
    OperadorGravador operador;
    TConverteCompProd estoque{conexao, operador};
};

using CasoSetter = CasoSetterDe<TConverteCompProd>;

TEST_F(TConverteCompProdTest, SettersDeTexto)
{
    // Setcodprod fills with zeros to six characters and never cuts; codempresa and codgrade keep
    // their input as given.
    const CasoSetter casos[] = {
        {"codprod", &TConverteCompProd::Setcodprod, &Registro::codprod, "12", "000012"},
        {"codprod", &TConverteCompProd::Setcodprod, &Registro::codprod, "1234567", "1234567"},
        // Neither trimmed nor cut: the blank counts toward the width.
        {"codprod", &TConverteCompProd::Setcodprod, &Registro::codprod, " 12", "000 12"},
        {"codprod", &TConverteCompProd::Setcodprod, &Registro::codprod, "12 ", "00012 "},
        {"codprod", &TConverteCompProd::Setcodprod, &Registro::codprod, "", "000000"},
        {"codempresa", &TConverteCompProd::Setcodempresa, &Registro::codempresa, " 1 ", " 1 "},
        {"codgrade", &TConverteCompProd::Setcodgrade, &Registro::codgrade, "7", "7"},
    };
    verificaSetters(estoque, casos);
}

TEST_F(TConverteCompProdTest, LinhaLogoAposCriar)
{
    // A new writer stores code 000000, company 00, grade 0000 and zero in every number.
    ASSERT_TRUE(estoque.Grava());
    EXPECT_EQ(linha("000000"), "000000|00|0000|0.00|0.00|0.00|0.00|0.00|0.00|0.00");
}

TEST_F(TConverteCompProdTest, CadaCampoNaSuaColunaEFicaDeUmaLinhaParaAOutra)
{
    estoque.Setcodprod("1");
    estoque.Setcodempresa("03");
    estoque.Setcodgrade("0002");
    estoque.Setestoque(1.25);
    // These five are public fields with no setter.
    estoque.estoqueDisponivel = 2.5;
    estoque.estminimo = 3;
    estoque.estmaximo = 4;
    estoque.precomedio = 5.75;
    estoque.Setprecocusto(12.5);
    estoque.preconf = 7;
    ASSERT_TRUE(estoque.Grava());
    EXPECT_EQ(linha("000001"), "000001|03|0002|1.25|2.50|3.00|4.00|5.75|12.50|7.00");
    // An exact match on 12.5 shows the price arrived as a number, not as text read through the
    // regional comma.
    EXPECT_EQ(valorSql("select count(*) from COMPPROD where PRECOCUSTO = 12.5"), "1");

    // Grava resets nothing: only the code changes.
    estoque.Setcodprod("2");
    ASSERT_TRUE(estoque.Grava());
    EXPECT_EQ(linha("000002"), "000002|03|0002|1.25|2.50|3.00|4.00|5.75|12.50|7.00");

    // LimpaCampos leaves the fields that have no setter alone.
    estoque.LimpaCampos();
    estoque.Setcodprod("3");
    ASSERT_TRUE(estoque.Grava());
    EXPECT_EQ(linha("000003"), "000003|00|0000|0.00|2.50|3.00|4.00|5.75|0.00|7.00");
}

TEST_F(TConverteCompProdTest, FalhaDoBancoPassaAdianteEGuardaOsCampos)
{
    estoque.Setcodprod("5");
    ASSERT_TRUE(estoque.Grava());
    estoque.Setprecocusto(9.5);
    // A second row with code 000005 breaks the primary key, and the message names the key.
    try {
        estoque.Grava();
        ADD_FAILURE() << "a linha repetida passou";
    } catch (const ErroBanco& erro) {
        EXPECT_NE(std::string(erro.what()).find("PK_COMPPROD"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(estoque.Campos().codprod, "000005");
    EXPECT_EQ(estoque.Campos().precocusto, 9.5);

    // A code longer than its column.
    estoque.Setcodprod("12345678901");
    EXPECT_THROW(estoque.Grava(), ErroBanco);
    EXPECT_EQ(estoque.Campos().codprod, "12345678901");
    // Only the first row exists: neither failure wrote anything.
    EXPECT_EQ(contaLinhas("COMPPROD"), 1);
}

} // namespace
