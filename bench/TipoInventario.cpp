// Inventory counts for the benchmark: a synthetic count export over products
// that `prepara` puts in the database first, and the floor of one prepared
// insert into INVENTA per line plus one product lookup per reference, the
// first time the export names it.

#include "TipoBench.h"
#include "banco/Conexao.h"
#include "banco/Consulta.h"
#include "banco/Transacao.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Each product is counted in a few grades and companies: about four counts
// per product, in the order of the products.
constexpr std::size_t contagensPorProduto = 4;

// Sizes, numbers and "no grade", as the products list them.
constexpr std::array<const char*, 30> grades = {"00", "00", "00", "00", "00", "01", "02", "03", "04", "05",
                                                "P ", "M ", "G ", "GG", "PP", "33", "34", "35", "36", "37",
                                                "38", "39", "40", "41", "42", "43", "44", "46", "U ", "XG"};
constexpr std::array<const char*, 4> empresas = {"01", "01", "02", "03"};
// Quantities as the four columns hold them: zero-filled, blank-filled, with decimals.
constexpr std::array<const char*, 12> quantidades = {"0001", "0012", "  24", "0150", "12.5", "0.75",
                                                     "  6 ", "0360", "2500", "0000", "  48", "1.25"};

std::size_t produtosPara(std::size_t linhas) { return (linhas + contagensPorProduto - 1) / contagensPorProduto; }

/// The old product code of the product numbered `produto` (from 0): seven
/// digits, as the old system wrote them.
std::string referencia(std::size_t produto)
{
    char texto[24];
    std::snprintf(texto, sizeof texto, "%07zu", produto + 1);
    return texto;
}

/// What line `i` counts: its product (a number past the products for the
/// counts of products the conversion never saw), grade, company and quantity.
struct Contagem {
    std::size_t produto;
    const char* grade;
    const char* empresa;
    const char* quantidade;
};

/// The counts of the export, one at a time, the same sequence every time.
class Contagens {
public:
    explicit Contagens(std::size_t linhas) : produtos_(produtosPara(linhas)) {}

    Contagem proxima()
    {
        const std::size_t produto = linha_++ / contagensPorProduto;
        // One count in a hundred names a product that is not in the database.
        const bool desconhecido = sorteio_() % 100 == 0;
        return {desconhecido ? produtos_ + produto : produto, grades[sorteio_() % grades.size()],
                empresas[sorteio_() % empresas.size()], quantidades[sorteio_() % quantidades.size()]};
    }

private:
    std::mt19937 sorteio_{20241216};
    std::size_t produtos_;
    std::size_t linha_ = 0;
};

void geraInventario(std::ostream& saida, std::size_t linhas)
{
    Contagens contagens(linhas);
    char linha[64];
    for (std::size_t i = 0; i < linhas; ++i) {
        const Contagem c = contagens.proxima();
        // Columns 10 and 11 are blank; most lines carry nothing after the quantity.
        const int tamanho = std::snprintf(linha, sizeof linha, "%-7s%-2s  %-2s%-4s%s", referencia(c.produto).c_str(),
                                          c.grade, c.empresa, c.quantidade, i % 5 == 0 ? " CONTAGEM DE BALAN\xC7O" : "");
        saida.write(linha, tamanho) << "\r\n";
    }
}

/// The products the counts refer to, as the product conversion leaves them:
/// numbered from 000001, the old code in REFERENCIA.
void preparaInventario(const std::string& caminhoBanco, std::size_t linhas)
{
    Conexao banco;
    banco.setNomeBanco(caminhoBanco);
    banco.abre();
    banco.transacao().inicia();
    Consulta insercao(banco);
    insercao.setSQL("Insert Into PRODUTO (CODPROD, REFERENCIA, DESCRICAO) Values (:CODPROD, :REFERENCIA, :DESCRICAO)");
    char codigo[24];
    for (std::size_t produto = 0; produto < produtosPara(linhas); ++produto) {
        std::snprintf(codigo, sizeof codigo, "%06zu", produto + 1);
        insercao.setTexto("CODPROD", codigo);
        insercao.setTexto("REFERENCIA", referencia(produto));
        insercao.setTexto("DESCRICAO", "PRODUTO CONTADO NO BALAN\xC7O");
        insercao.executa();
    }
    banco.transacao().confirma();
    banco.fecha();
}

/// The floor: for every line the insert of the count, and the product lookup
/// when the line names a reference for the first time, with the values
/// already at hand.
void pisoInventario(Conexao& banco, std::size_t linhas)
{
    // The values of the lines, made before the clock starts: each line's
    // reference, and where the product code found for it is kept.
    std::vector<Contagem> lidas;
    std::vector<std::size_t> posicoes;
    std::vector<std::string> referencias;
    lidas.reserve(linhas);
    posicoes.reserve(linhas);
    std::unordered_map<std::string, std::size_t> vistas;
    Contagens contagens(linhas);
    for (std::size_t i = 0; i < linhas; ++i) {
        lidas.push_back(contagens.proxima());
        const auto [vista, nova] = vistas.emplace(referencia(lidas.back().produto), referencias.size());
        if (nova)
            referencias.push_back(vista->first);
        posicoes.push_back(vista->second);
    }
    std::vector<std::string> codigos(referencias.size());
    std::vector<bool> buscado(referencias.size(), false);

    banco.transacao().inicia();
    Consulta busca(banco);
    Consulta insercao(banco);
    busca.setSQL("Select CODPROD from PRODUTO Where REFERENCIA = :REFERENCIA");
    insercao.setSQL("Insert Into INVENTA (CODEMPRESA, CODPROD, DOCUMENTO, CODGRADE, QUANTIDADE, PROCESSADO, DATAINV) "
                    "Values (:CODEMPRESA, :CODPROD, :DOCUMENTO, :CODGRADE, :QUANTIDADE, 'N', :DATAINV)");
    for (std::size_t i = 0; i < linhas; ++i) {
        const std::size_t posicao = posicoes[i];
        if (!buscado[posicao]) {
            busca.setTexto("REFERENCIA", referencias[posicao]);
            busca.abre();
            codigos[posicao] = busca.vazia() ? std::string() : busca.campoNaPosicao(0);
            busca.fecha();
            buscado[posicao] = true;
        }
        insercao.setTexto("CODEMPRESA", lidas[i].empresa);
        insercao.setTexto("CODPROD", codigos[posicao]);
        insercao.setTexto("DOCUMENTO", "16122024");
        insercao.setTexto("CODGRADE", "0001");
        insercao.setTexto("QUANTIDADE", lidas[i].quantidade);
        insercao.setTexto("DATAINV", "16/12/2024");
        insercao.executa();
    }
    banco.transacao().confirma();
}

}  // namespace

REGISTRA_TIPO_BENCH({"inventario", TipoConversao::Inventario, geraInventario, pisoInventario, preparaInventario});
