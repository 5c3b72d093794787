// Products for the benchmark: a synthetic product export, and the floor of
// the inserts the conversion runs for each line: one into Produto, one into
// compprod and one into PRODGRADE for each grade the line lists.

#include "TipoBench.h"
#include "banco/Conexao.h"
#include "banco/Consulta.h"
#include "banco/Transacao.h"
#include "importacao/LeitorProdutos.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Texts in CP1252, as the export writes them.
constexpr std::array<const char*, 24> artigos = {
    "CAMISETA",        "CAL\xC7" "A JEANS", "T\xCANIS",         "BERMUDA",      "VESTIDO",
    "SAPATO SOCIAL",   "MEIA",              "JAQUETA",          "ARROZ",        "FEIJ\xC3O",
    "A\xC7\xDA" "CAR", "CAF\xC9",           "\xD3LEO DE SOJA",  "SAB\xC3O EM P\xD3", "DETERGENTE",
    "CIMENTO",         "TINTA ACR\xCDLICA", "PARAFUSO",         "L\xC2MPADA LED", "CADERNO",
    "CANETA",          "BICICLETA",         "CAIXA D'\xC1GUA",  "FITA ISOLANTE"};
constexpr std::array<const char*, 12> qualidades = {"B\xC1SICA",   "PREMIUM",    "TIPO 1",  "EXTRA",
                                                    "ECON\xD4MICA", "INFANTIL",   "MASCULINA", "FEMININA",
                                                    "PROFISSIONAL", "IMPORTADA", "NACIONAL", "ESPECIAL"};
constexpr std::array<const char*, 10> complementos = {"",          "EMBALAGEM ECON\xD4MICA", "CAIXA COM 12",
                                                      "PACOTE 5 KG", "SAFRA NOVA",            "COR SORTIDA",
                                                      "",          "LINHA PROFISSIONAL",    "",
                                                      "ALGOD\xC3O PENTEADO"};
// A few dozen units, some in lower case as the old system let them be typed.
constexpr std::array<const char*, 32> unidades = {"UN", "un", "CX", "cx", "KG", "kg", "PC", "PR", "LT", "MT", "M2",
                                                  "M3", "FD", "SC", "GL", "RL", "CT", "MI", "DZ", "JG", "KT", "PT",
                                                  "RS", "TB", "BD", "BL", "FR", "GR", "ML", "CJ", "PA", "Un"};
constexpr std::array<const char*, 6> tributacoes = {"T01", "T01", "T01", "F01", "I01", ""};
// Grade descriptions, in the order they run in a list: sizes, numbers, letters.
constexpr std::array<const char*, 40> grades = {
    "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "48", "50",
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "PP", "GG", "XG", "EG", "XP", "UN",
    "AZ", "VM", "PT", "BR", "AM", "VD", "RS", "CZ"};

/// A fixed mix of the bits of a number: every line's choices come from its
/// own number, so the floor knows them without reading the export.
std::uint64_t mistura(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

/// The grades line `i` lists, as a run of consecutive descriptions: four
/// products in ten have none, the others from one to six.
std::pair<std::size_t, std::size_t> gradesDaLinha(std::size_t i)
{
    const std::uint64_t sorteio = mistura(i * 7 + 3);
    if (sorteio % 10 < 4)
        return {0, 0};
    const std::size_t quantas = 1 + (sorteio >> 8) % 6;
    const std::size_t primeira = (sorteio >> 16) % (grades.size() - quantas + 1);
    return {primeira, quantas};
}

void geraProdutos(std::ostream& saida, std::size_t linhas)
{
    char linha[400];
    for (std::size_t i = 0; i < linhas; ++i) {
        const std::uint64_t s = mistura(i);
        // Some descriptions with the double blanks the old screens left.
        const std::string descricao = std::string(artigos[s % artigos.size()]) + ((s >> 5) % 7 == 0 ? "  " : " ") +
                                      qualidades[(s >> 10) % qualidades.size()] + " " +
                                      std::to_string((s >> 14) % 500);
        const auto [primeira, quantas] = gradesDaLinha(i);
        std::string lista;
        for (std::size_t g = 0; g < quantas; ++g)
            lista += grades[primeira + g];
        // Half the lists are padded with "00", as the old system filled the field.
        if (quantas > 0 && (s >> 55) % 2 == 0)
            while (lista.size() < 20)
                lista += "00";
        const unsigned long long custo = 50 + (s >> 36) % 90000;
        // Each field at its column, cut or padded to its width; the unread
        // columns hold a classification code and a second price.
        int tamanho = std::snprintf(
            linha, sizeof linha, "%07zu%-40.40s%-25.25s%13s789%010llu%5s%-2.2s%2s%-3.3s%-15s%07llu%07llu%54s%07llu%59s%-40.40s",
            i + 1, descricao.c_str(), complementos[(s >> 20) % complementos.size()], "",
            static_cast<unsigned long long>((s >> 24) % 10000000000ull), "", unidades[(s >> 28) % unidades.size()], "",
            tributacoes[(s >> 33) % tributacoes.size()], "61091000", custo, custo * 11 / 10, "",
            custo * (130 + (s >> 50) % 70) / 100, "", lista.c_str());
        // Trailing blanks are not written, as the legacy export does.
        while (tamanho > 0 && linha[tamanho - 1] == ' ')
            --tamanho;
        saida.write(linha, tamanho) << "\r\n";
    }
}

// The columns of the product insert, as the conversion writes a product: all
// but the three date columns, which a converted product never fills.
constexpr std::array<const char*, 95> colunasProduto = {
    "CODPROD",         "TIPOPROD",          "ATIVO",           "PRODBLOQUEADO",     "CONTROLESERIE",
    "REFERENCIA",      "REFFABRICANTE",     "DESCRICAO",       "DESCRICAO2",        "DESCRICAO3",
    "FORNEC_ULT_ENT1", "CODGRUPO",          "CODSUBGRUPO",     "PRINCIPALFORNEC",   "EMBALAGEM",
    "CODFABRIC",       "OBSERVACAO",        "CODLOCAL",        "CODCLASFIS",        "ALIQICMSREG00",
    "BASEICMSREG00",   "BASEICMSREG02",     "CODTRIBUT00",     "CODTRIBUT01",       "ALIQICMSPDV",
    "SUBSTRIB",        "AliqIpi",           "AliqISS",         "PESO",              "UNIDADEENT",
    "UNIDADESAIDA",    "CodFamilia",        "CodTipoProduto",  "CodVolume",         "TipoEntrega",
    "CodGeneroItem",   "PRECO",             "DESCRICAOPRECO",  "PRECO2",            "DESCRICAOPRECO2",
    "PRECO3",          "DESCRICAOPRECO3",   "PRECO4",          "DESCRICAOPRECO4",   "Pr_Ult_Ent1",
    "Lucro",           "Lucro2",            "Lucro3",          "Lucro4",            "EstMinimo",
    "EstMaximo",       "Comissao",          "Perc_Iva",        "FatorConversao",    "MultDivide",
    "ValorIpi",        "PrecoPromo",        "Fracionado",      "CAMPOLIVRE1",       "CAMPOLIVRE2",
    "CAMPOLIVRE3",     "CAMPOLIVRE4",       "mensagem00",      "aliqicmsreg01",     "BaseIcmsReg01",
    "mensagem01",      "aliqicmsreg02",     "CODTRIBUT02",     "mensagem02",        "aliqicmsreg03",
    "BaseIcmsReg03",   "CODTRIBUT03",       "mensagem03",      "AliqIcmsDiversos",  "BaseIcmsdiversos",
    "CodTributDiversos", "MensagemDiversos", "lucrosubstrib",  "substribsaida",     "percbasesubstribsaida",
    "PercIcmsSubsTribSaida", "substribsaidaR1", "percbasesubstribsaidaR1", "PercIcmsSubsTribSaidaR1",
    "substribsaidaR2", "percbasesubstribsaidaR2", "PercIcmsSubsTribSaidaR2", "substribsaidaR3",
    "percbasesubstribsaidaR3", "PercIcmsSubsTribSaidaR3", "substribsaidaR4", "percbasesubstribsaidaR4",
    "ControleLote",    "PercIcmsSubsTribSaidaR4", "grade"};

/// The columns that hold numbers; every other one but `grade` holds text.
bool ehNumero(std::string_view coluna)
{
    for (std::string_view prefixo : {"ALIQ", "Aliq", "aliq", "BASE", "Base", "PRECO", "Preco", "PESO", "Pr_",
                                     "Lucro", "lucro", "Est", "Comissao", "Perc", "perc", "Fator", "Valor"})
        if (coluna.starts_with(prefixo))
            return true;
    return false;
}

/// A product as the conversion holds it just before its insert; the text
/// columns not listed hold empty text and the numbers 0.
std::string_view textoExemplo(std::string_view coluna)
{
    static const std::pair<std::string_view, std::string_view> valores[] = {
        {"TIPOPROD", "R"},
        {"ATIVO", "S"},
        {"PRODBLOQUEADO", "N"},
        {"REFERENCIA", "0012345"},
        {"REFFABRICANTE", "7891234567890"},
        {"DESCRICAO", "CAL\xC7" "A JEANS MASCULINA 42"},
        {"DESCRICAO2", "LAVAGEM ESCURA"},
        {"CODTRIBUT00", "000"},
        {"UNIDADEENT", "UN"},
        {"UNIDADESAIDA", "UN"},
        {"CodTipoProduto", "00"},
    };
    for (const auto& [nome, valor] : valores)
        if (nome == coluna)
            return valor;
    return {};
}

std::string insercao(const char* tabela, const std::vector<std::string_view>& colunas)
{
    std::string nomes;
    std::string parametros;
    for (std::string_view coluna : colunas) {
        nomes.append(nomes.empty() ? "" : ", ").append(coluna);
        parametros.append(parametros.empty() ? ":" : ", :").append(coluna);
    }
    return "Insert Into " + std::string(tabela) + " (" + nomes + ") Values (" + parametros + ")";
}

void pisoProdutos(Conexao& banco, std::size_t linhas)
{
    const std::string sqlProduto =
        insercao("Produto", std::vector<std::string_view>(colunasProduto.begin(), colunasProduto.end()));
    const std::string sqlEstoque =
        insercao("compprod", {"codprod", "codempresa", "codgrade", "estoque", "estoqueDisponivel", "estminimo",
                              "estmaximo", "precomedio", "precocusto", "preconf"});
    const std::string sqlGrade = "Insert Into PRODGRADE (CODGRADE, CODPROD) Values (:CODGRADE, :CODPROD)";

    std::vector<std::pair<std::string, std::string>> textos;
    std::vector<std::pair<std::string, double>> numeros;
    for (const char* coluna : colunasProduto) {
        const std::string_view nome = coluna;
        if (nome == "CODPROD" || nome == "grade")
            continue;
        if (ehNumero(nome))
            numeros.emplace_back(nome, nome == "PRECO"           ? 29.9
                                       : nome == "ALIQICMSREG00" ? 18
                                       : nome == "BASEICMSREG00" ? 100
                                                                 : 0);
        else
            textos.emplace_back(nome, textoExemplo(nome));
    }
    // The grade codes the lookups hand out, one per description.
    std::vector<std::string> codigosGrade;
    char codigo[24];
    for (std::size_t g = 0; g < grades.size(); ++g) {
        std::snprintf(codigo, sizeof codigo, "%04zu", g + 1);
        codigosGrade.emplace_back(codigo);
    }

    banco.transacao().inicia();
    Consulta produto(banco);
    Consulta estoque(banco);
    Consulta grade(banco);
    for (std::size_t i = 0; i < linhas; ++i) {
        std::snprintf(codigo, sizeof codigo, "%06zu", i + 1);
        const auto [primeira, quantas] = gradesDaLinha(i);
        grade.setSQL(sqlGrade);
        for (std::size_t g = 0; g < quantas; ++g) {
            grade.setTexto("CODGRADE", codigosGrade[primeira + g]);
            grade.setTexto("CODPROD", codigo);
            grade.executa();
        }

        produto.setSQL(sqlProduto);
        produto.setTexto("CODPROD", codigo);
        for (const auto& [coluna, valor] : textos)
            produto.setTexto(coluna, valor);
        for (const auto& [coluna, valor] : numeros)
            produto.setNumero(coluna, valor);
        produto.setInteiro("grade", 1);
        produto.executa();

        estoque.setSQL(sqlEstoque);
        estoque.setTexto("codprod", codigo);
        estoque.setTexto("codempresa", "00");
        estoque.setTexto("codgrade", "0000");
        estoque.setNumero("estoque", 0);
        estoque.setNumero("estoqueDisponivel", 0);
        estoque.setNumero("estminimo", 0);
        estoque.setNumero("estmaximo", 0);
        estoque.setNumero("precomedio", 0);
        estoque.setNumero("precocusto", 12.5);
        estoque.setNumero("preconf", 0);
        estoque.executa();
    }
    banco.transacao().confirma();
}

} // namespace

// An export longer than the product codes can number is refused, so the
// longest one measured is the longest one converted.
REGISTRA_TIPO_BENCH({"produtos", TipoConversao::Produtos, geraProdutos, pisoProdutos, {}, LeitorProdutos::maximoLinhas});
