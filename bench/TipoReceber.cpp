// Receivables for the benchmark: a synthetic export of receivable documents,
// and the floor of one prepared insert into DOCUREC per line.

#include "LinhaSintetica.h"
#include "TipoBench.h"

#include "banco/Conexao.h"
#include "banco/Consulta.h"
#include "banco/Transacao.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Texts in CP1252, as the export writes them in the columns it does not read.
constexpr std::array<const char*, 8> clientes = {
    "JOS\xC9 DA SILVA",       "MARIA APARECIDA DOS SANTOS", "PADARIA P\xC3O QUENTE LTDA", "ANA L\xDA" "CIA MOREIRA",
    "MERCEARIA IGUA\xC7U",   "SUPERMERCADO D'ALVA",        "ARMAZ\xC9M GA\xDA" "CHO",   "PEDRO HENRIQUE ALVES"};
// Company prefixes for the export's first column; "01" and "02" appear twice each, so each is
// drawn twice as often as "03" or "00".
constexpr std::array<const char*, 6> empresas = {"01", "01", "02", "02", "03", "00"};

// Zero-pads `valor` to `largura` digits, e.g. numero(7, 5) gives "00007"; a longer value keeps all
// its digits, and 32 bytes hold any unsigned long.
std::string numero(unsigned long valor, int largura)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%0*lu", largura, valor);
    return texto;
}

// Builds a date as day, month, four-digit year; days stop at 28, so every month it draws gives a
// valid date.
std::string data(std::mt19937& sorteio, unsigned ano)
{
    return numero(1 + sorteio() % 28, 2) + numero(1 + sorteio() % 12, 2) + numero(ano, 4);
}

void geraReceber(std::ostream& saida, std::size_t linhas)
{
    // A fixed seed writes the same export on every run for the same line count.
    std::mt19937 sorteio(20241214);
    std::string linha;
    for (std::size_t i = 1; i <= linhas; ++i) {
        linha.clear();
        // Column 1, seven wide: a two-digit company followed by a five-digit client number from 1
        // to 20000.
        poe(linha, 1, 7, std::string(empresas[sorteio() % empresas.size()]) + numero(1 + sorteio() % 20000, 5));
        // Every three consecutive lines share a document number and take parcels 1 to 3, e.g. i =
        // 4 gives "000001/02" and i = 5 gives "000001/03".
        poe(linha, 8, 9, numero(i / 3, 6) + "/" + numero(1 + i % 3, 2));
        poe(linha, 17, 46, clientes[sorteio() % clientes.size()]);
        // The modulo keeps the original number at six digits however many lines are written.
        poe(linha, 63, 6, numero(i / 3 % 1000000, 6));
        const unsigned long valor = 100 + sorteio() % 5000000;
        // The sale value is the document value times 1 to 3, following the parcel: for i = 4 it is
        // twice `valor`.
        poe(linha, 69, 8, numero(valor * (1 + i % 3), 8));
        const unsigned ano = 2020 + sorteio() % 5;
        // Some documents lack a date: their rows have 13 or 14 columns.
        if (sorteio() % 10)
            poe(linha, 77, 8, data(sorteio, ano));
        // The due date falls in the year after the emission year.
        if (sorteio() % 10)
            poe(linha, 87, 8, data(sorteio, ano + 1));
        poe(linha, 95, 8, numero(valor, 8));
        // Paid, open or partly paid: situations 1, 2 and 3.
        const unsigned situacao = sorteio() % 3;
        // Situation 0 is fully paid, 1 unpaid and 2 half paid, e.g. valor 1001 pays 500.
        const unsigned long pago = situacao == 0 ? valor : situacao == 1 ? 0 : valor / 2;
        // This paid column stays blank when nothing was paid, while the one at 119 is always
        // written, even as "00000000".
        if (pago)
            poe(linha, 103, 8, numero(pago, 8));
        poe(linha, 111, 8, "VEND" + numero(1 + sorteio() % 40, 2));
        poe(linha, 119, 8, numero(pago, 8));
        // Drops trailing blanks; the line always starts with a non-blank company code, so it is
        // never erased whole.
        linha.erase(linha.find_last_not_of(' ') + 1);
        saida << linha << "\r\n";
    }
}

/// A document as the conversion holds it just before its insert.
struct DocumentoPronto {
    // Fields carry the DOCUREC column names they are bound to; money is in reais, derived from
    // whole cents.
    std::string CODEMPRESA, CODCLIENTE, CODDOCTO, SITUACAO, NUMDOCORIG;
    Data DT_EMISSAO, DT_VENCIMENTO;
    double VALORVENDA, VALORDOCTO, VALORPAGO;
};

/// The floor: the widest of the three statements (both dates present), run
/// once per line over a pool of varied documents made before the loop, so that
/// the rows weigh what converted rows weigh.
void pisoReceber(Conexao& banco, std::size_t linhas)
{
    // Documents are made up front so the timed loop only binds and executes; line i reuses
    // document i % 4096.
    std::mt19937 sorteio(20241214);
    std::vector<DocumentoPronto> documentos(4096);
    for (std::size_t i = 0; i < documentos.size(); ++i) {
        const unsigned long valor = 100 + sorteio() % 5000000;
        const unsigned situacao = sorteio() % 3;
        const unsigned long pago = situacao == 0 ? valor : situacao == 1 ? 0 : valor / 2;
        const int ano = 2020 + static_cast<int>(sorteio() % 5);
        // Company "02" becomes "01" and every other code "00"; the situation is stored as text "1"
        // to "3", one above the draw; values are divided by 100, e.g. 12345 becomes 123.45.
        documentos[i] = {empresas[sorteio() % empresas.size()] == std::string("02") ? "01" : "00",
                         numero(1 + sorteio() % 200000, 8),
                         numero(i / 3, 6) + "/" + numero(1 + i % 3, 2),
                         std::to_string(1 + situacao),
                         numero(i / 3, 6),
                         Data{ano, static_cast<int>(1 + sorteio() % 12), static_cast<int>(1 + sorteio() % 28)},
                         Data{ano + 1, static_cast<int>(1 + sorteio() % 12), static_cast<int>(1 + sorteio() % 28)},
                         static_cast<double>(valor * (1 + i % 3)) / 100,
                         static_cast<double>(valor) / 100,
                         static_cast<double>(pago) / 100};
    }

    const std::string sql =
        "Insert Into DOCUREC (CODEMPRESA, CODCLIENTE, CODDOCTO, TIPODOCTO, SITUACAO, CODBANCO, NUMDOCORIG, "
        "DT_EMISSAO, DT_VENCIMENTO, CODMOEDA, CODCART, OBSERVACAO, VALORVENDA, VALORDOCTO, VALORPAGO) Values "
        "(:CODEMPRESA, :CODCLIENTE, :CODDOCTO, :TIPODOCTO, :SITUACAO, :CODBANCO, :NUMDOCORIG, :DT_EMISSAO, "
        ":DT_VENCIMENTO, :CODMOEDA, :CODCART, :OBSERVACAO, :VALORVENDA, :VALORDOCTO, :VALORPAGO)";
    // All lines go in one transaction, committed once after the last insert.
    banco.transacao().inicia();
    Consulta insercao(banco);
    for (std::size_t i = 0; i < linhas; ++i) {
        const DocumentoPronto& d = documentos[i % documentos.size()];
        insercao.setSQL(sql);
        insercao.setTexto("CODEMPRESA", d.CODEMPRESA);
        insercao.setTexto("CODCLIENTE", d.CODCLIENTE);
        insercao.setTexto("CODDOCTO", d.CODDOCTO);
        insercao.setTexto("TIPODOCTO", "DP");
        insercao.setTexto("SITUACAO", d.SITUACAO);
        insercao.setTexto("CODBANCO", "9999");
        insercao.setTexto("NUMDOCORIG", d.NUMDOCORIG);
        insercao.setData("DT_EMISSAO", d.DT_EMISSAO);
        insercao.setData("DT_VENCIMENTO", d.DT_VENCIMENTO);
        insercao.setTexto("CODMOEDA", "01");
        insercao.setTexto("CODCART", "999");
        insercao.setTexto("OBSERVACAO", "DOC. VINDO DA IMPORTA\xC7\xC3O");
        insercao.setNumero("VALORVENDA", d.VALORVENDA);
        insercao.setNumero("VALORDOCTO", d.VALORDOCTO);
        insercao.setNumero("VALORPAGO", d.VALORPAGO);
        insercao.executa();
    }
    banco.transacao().confirma();
}

} // namespace

// No setup step is given, so the benchmark makes the floor's database and runs it without one.
REGISTRA_TIPO_BENCH({"receber", TipoConversao::DocuRec, geraReceber, pisoReceber, {}});
