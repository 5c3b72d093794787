// Suppliers for the benchmark: a synthetic supplier export, and the floor of
// one prepared insert into FORNECE per line.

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
#include <utility>
#include <vector>

namespace {

// Texts in CP1252, as the export writes them.
constexpr std::array<const char*, 10> ramos = {
    "DISTRIBUIDORA", "LATIC\xCDNIOS", "FRIGOR\xCD" "FICO", "ATACADO", "IND\xDASTRIA DE MASSAS",
    "BEBIDAS", "EMBALAGENS", "CAF\xC9 E TORREFA\xC7\xC3O", "HORTIFRUTI", "COMERCIAL"};
// The split literal "BOA ESPERAN\xC7" "A" stops A from being read as a third hex digit of the
// escape, as in "FRIGOR\xCD" "FICO".
constexpr std::array<const char*, 10> marcas = {
    "SERRA AZUL", "D'\xC1VILA", "BOA ESPERAN\xC7" "A", "S\xC3O JORGE", "TR\xCAS RIOS",
    "CANASTRA", "O'HARA", "MINAS GERAIS", "PARAN\xC1", "IGUA\xC7U"};
// The empty suffix leaves the name ending in a blank after the appended separator.
constexpr std::array<const char*, 6> sufixos = {"LTDA", "S/A", "EIRELI", "LTDA ME", "& CIA", ""};
// Each street ends with "KM" or a comma, and a blank and a number from 0 to 1999 follow it.
constexpr std::array<const char*, 6> ruas = {
    "RODOVIA BR-040, KM", "AV. DO CONTORNO,", "RUA DOS CAET\xC9S,", "AV. BRASIL,", "RUA GUARANI,",
    "AV. AMAZONAS,"};
// Every entry fits the 18-column neighbourhood field.
constexpr std::array<const char*, 6> bairros = {
    "CENTRO", "DISTRITO INDUSTR", "ZONA RURAL", "FUNCION\xC1RIOS", "BARRA FUNDA", "REBOU\xC7" "AS"};

// A few hundred cities: 6 forms times 50 names, each always in the same state.
constexpr std::array<const char*, 6> formasCidade = {"", "S\xC3O ", "SANTA ", "NOVA ", "PORTO ", "VILA "};
// Six forms times fifty names give 300 combinations: 123 picks form 2 ("SANTA ") and name 23, and
// its state is 123 % 9 = 6, "BA".
constexpr std::array<const char*, 50> nomesCidade = {
    "ALEGRE", "BETIM", "CONTAGEM", "LAGOA", "ITABIRA", "MONTES", "ARAX\xC1", "UBERABA", "PATOS", "VI\xC7OSA",
    "LAVRAS", "PASSOS", "IPATINGA", "BARBACENA", "CARATINGA", "MURIA\xC9", "OURO", "SABAR\xC1", "CURVELO",
    "PARACATU", "UNA\xCD", "FRUTAL", "MANHUA\xC7U", "ITA\xDANA", "LEOPOLDINA", "CAMPINAS", "SOROCABA",
    "JUNDIA\xCD", "FRANCA", "BAURU", "MAR\xCDLIA", "LIMEIRA", "PELOTAS", "CANOAS", "ITAJA\xCD", "JOINVILLE",
    "LONDRINA", "MARING\xC1", "CASCAVEL", "CHAPEC\xD3", "VARGINHA", "POUSO", "TRINDADE", "ANDRAD\xCA" "NIA",
    "GUARAPUAVA", "TOLEDO", "BLUMENAU", "CRICI\xDAMA", "ERECHIM", "IJU\xCD"};
constexpr std::array<const char*, 9> estados = {"MG", "SP", "RJ", "PR", "RS", "SC", "BA", "GO", "ES"};

/// The five columns of a supplier code: its number while it fits, then a
/// letter and four base-36 characters (still unique, still five columns).
std::string codigo(std::size_t numero)
{
    // Five digits and the terminator fit.
    char texto[8];
    // Codes 1 to 99999 are five zero-filled digits, so 7 gives "00007".
    if (numero < 100000) {
        std::snprintf(texto, sizeof texto, "%05zu", numero);
        return texto;
    }
    // The four characters cover 36^4 = 1,679,616 numbers from 100000: 100037 gives n = 37, written
    // as "0011", so the code is "Z0011".
    std::string resto;
    for (std::size_t n = numero - 100000, i = 0; i < 4; ++i, n /= 36)
        resto.insert(resto.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36]);
    return "Z" + resto;
}

// Writes one fixed-width supplier line per row, fields placed by poe.
void geraFornecedores(std::ostream& saida, std::size_t linhas)
{
    // A fixed seed makes the export the same on every run of the same length.
    std::mt19937 sorteio(20241215);
    std::string linha;
    for (std::size_t i = 1; i <= linhas; ++i) {
        linha.clear();
        poe(linha, 1, 5, codigo(i));
        // Five suppliers in six are legal entities and only those get a suffix.
        const bool juridica = sorteio() % 6 != 0;
        // Two blanks between the line of business and the brand; the floor pool uses one.
        std::string nome = std::string(ramos[sorteio() % ramos.size()]) + "  " + marcas[sorteio() % marcas.size()];
        if (juridica)
            nome.append(" ").append(sufixos[sorteio() % sufixos.size()]);
        // Columns 6 to 45; after the flag at 46, columns 47 to 56 stay blank.
        poe(linha, 6, 40, nome);
        poe(linha, 46, 1, juridica ? "J" : "F");
        // Columns 57 to 96.
        poe(linha, 57, 40, std::string(ruas[sorteio() % ruas.size()]) + " " + std::to_string(sorteio() % 2000));
        // Columns 97 to 114.
        poe(linha, 97, 18, bairros[sorteio() % bairros.size()]);
        // A draw from 0 to 299 shared by the city text and the state.
        const unsigned cidade = sorteio() % (formasCidade.size() * nomesCidade.size());
        // A few lines write Belo Horizonte the short way.
        poe(linha, 117, 20,
            sorteio() % 50 == 0
                ? std::string("BHTE")
                : std::string(formasCidade[cidade / nomesCidade.size()]) + nomesCidade[cidade % nomesCidade.size()]);
        // Five digits, a hyphen and two digits fill the eight columns from 137 exactly.
        poe(linha, 137, 8, digitos(sorteio, 5) + "-" + digitos(sorteio, 2));
        // Columns 145 and 146; column 147 stays blank.
        poe(linha, 145, 2, estados[cidade % estados.size()]);
        // Fourteen digits for a legal entity, eleven for a person, with no punctuation.
        poe(linha, 148, 14, juridica ? digitos(sorteio, 14) : digitos(sorteio, 11));
        // Drawn on every line; a legal entity gets "isento" or "ISENTA" one time in six each,
        // otherwise thirteen digits.
        const unsigned ie = sorteio() % 6;
        poe(linha, 162, 15,
            !juridica ? std::string() : ie == 0 ? std::string("isento") : ie == 1 ? std::string("ISENTA")
                                                                             : digitos(sorteio, 13));
        // Fifteen characters, filling 177 to 191.
        poe(linha, 177, 15, "(0" + digitos(sorteio, 2) + ") " + digitos(sorteio, 4) + "-" + digitos(sorteio, 4));
        // Half the suppliers get a second number, with no blank after the bracket: fourteen
        // characters from 193.
        if (sorteio() % 2)
            poe(linha, 193, 14, "(0" + digitos(sorteio, 2) + ")" + digitos(sorteio, 4) + "-" + digitos(sorteio, 4));
        // One in four gets an observation; the amount runs from 100 to 999, so the text is 39
        // characters and fits the 50 columns.
        if (sorteio() % 4 == 0)
            poe(linha, 208, 50, "ENTREGA \xC0S TER\xC7" "AS, PEDIDO M\xCDNIMO R$ " + std::to_string(100 + sorteio() % 900));
        // Trailing blanks are not written, as the legacy export does.
        linha.erase(linha.find_last_not_of(' ') + 1);
        // Each line ends in CR LF.
        saida << linha << "\r\n";
    }
}

// The 29 columns of the supplier insert, in its order.
constexpr std::array<const char*, 29> colunas = {
    "CodFornec", "Nome", "NomeFantasia", "Contato", "Endereco", "Bairro", "Cep", "CodCidade", "Numero",
    "Complemento", "Estado", "InscMunicipal", "Pessoa_FJ", "CgcCpf", "InscEst", "observacao", "Fone", "Fax",
    "Celular", "Email", "HomePage", "CampoLivre1", "CampoLivre2", "codcliente", "ativo", "TipoFornece", "contacx",
    "ctctbred", "codmunicipio"};

/// A supplier as the conversion holds it just before its insert; the other
/// columns hold empty text.
std::string valorExemplo(std::string_view coluna)
{
    // Fifteen named values searched linearly; any other column yields empty text.
    constexpr std::array<std::pair<std::string_view, const char*>, 15> valores = {{
        {"Nome", "DISTRIBUIDORA SERRA AZUL LTDA"}, {"NomeFantasia", "DISTRIBUIDORA SERRA AZUL LTDA"},
        {"Endereco", "AV. DO CONTORNO, 5000"}, {"Bairro", "CENTRO"}, {"Cep", "30110-10"}, {"CodCidade", "00001"},
        {"Estado", "MG"}, {"Pessoa_FJ", "J"}, {"CgcCpf", "12345678000190"}, {"InscEst", "0623079040081"},
        {"observacao", "ENTREGA \xC0S TER\xC7" "AS"}, {"Fone", "03132615000"}, {"Fax", "03132615001"},
        {"ativo", "S"}, {"codmunicipio", "0000000"}}};
    for (const auto& [nome, valor] : valores)
        if (nome == coluna)
            return valor;
    return {};
}

/// A pool of suppliers as varied as the export's, already cleaned as the
/// conversion stores them, so that the floor writes rows of the same size.
std::vector<std::vector<std::pair<std::string, std::string>>> fornecedoresDoPiso(std::size_t quantos)
{
    // A seed different from the export's, so the pool resembles the export without repeating its
    // rows.
    std::mt19937 sorteio(20241216);
    std::vector<std::vector<std::pair<std::string, std::string>>> fornecedores;
    for (std::size_t i = 0; i < quantos; ++i) {
        const bool juridica = sorteio() % 6 != 0;
        std::string nome = std::string(ramos[sorteio() % ramos.size()]) + " " + marcas[sorteio() % marcas.size()];
        if (juridica)
            nome.append(" ").append(sufixos[sorteio() % sufixos.size()]);
        std::vector<std::pair<std::string, std::string>> valores;
        // CodFornec is left out because pisoFornecedores binds it per line, leaving 28 pairs per
        // row.
        for (const char* coluna : colunas)
            if (std::string_view(coluna) != "CodFornec")
                valores.emplace_back(coluna, valorExemplo(coluna));
        // Sets every pair whose name matches.
        auto poeValor = [&](std::string_view coluna, std::string valor) {
            for (auto& [nomeColuna, atual] : valores)
                if (nomeColuna == coluna)
                    atual = valor;
        };
        // Cut to 40 characters, the width the export gives the name.
        poeValor("Nome", nome.substr(0, 40));
        poeValor("NomeFantasia", nome.substr(0, 40));
        poeValor("Endereco", std::string(ruas[sorteio() % ruas.size()]) + " " + std::to_string(sorteio() % 2000));
        poeValor("Bairro", bairros[sorteio() % bairros.size()]);
        poeValor("Cep", digitos(sorteio, 5) + "-" + digitos(sorteio, 2));
        // Five characters, "00" and three digits.
        poeValor("CodCidade", "00" + digitos(sorteio, 3));
        poeValor("Estado", estados[sorteio() % estados.size()]);
        poeValor("Pessoa_FJ", juridica ? "J" : "F");
        poeValor("CgcCpf", digitos(sorteio, juridica ? 14 : 11));
        // Only legal entities draw again here; values 2 to 5 give four in six of them thirteen
        // digits.
        poeValor("InscEst", juridica && sorteio() % 6 > 1 ? digitos(sorteio, 13) : "");
        // Eleven characters: a zero and ten digits.
        poeValor("Fone", "0" + digitos(sorteio, 10));
        poeValor("Fax", sorteio() % 2 ? "0" + digitos(sorteio, 10) : "");
        // One row in four has an observation, the other rows empty text.
        poeValor("observacao", sorteio() % 4 == 0 ? "ENTREGA \xC0S TER\xC7" "AS, PEDIDO M\xCDNIMO R$ " +
                                                       std::to_string(100 + sorteio() % 900)
                                                 : "");
        fornecedores.push_back(std::move(valores));
    }
    return fornecedores;
}

// Builds the insert from the 29 names so every column of colunas is bound.
void pisoFornecedores(Conexao& banco, std::size_t linhas)
{
    std::string nomes;
    std::string parametros;
    for (const char* coluna : colunas) {
        nomes.append(nomes.empty() ? "" : ", ").append(coluna);
        parametros.append(parametros.empty() ? ":" : ", :").append(coluna);
    }
    // Named parameters carry the column names, so ":CodFornec" is the first.
    const std::string sql = "Insert Into fornece (" + nomes + ") Values (" + parametros + ")";
    // The pool is built before the transaction, outside the measured inserts.
    const auto fornecedores = fornecedoresDoPiso(1024);

    // All inserts share one transaction, committed after the loop.
    banco.transacao().inicia();
    Consulta insercao(banco);
    for (std::size_t i = 1; i <= linhas; ++i) {
        insercao.setSQL(sql);
        // Six characters, a zero before the export's five-column code: 7 binds "000007" and 100037
        // "0Z0011".
        insercao.setTexto("CodFornec", "0" + codigo(i));
        // Rows are reused in a cycle of 1024, row i taking entry i % 1024.
        for (const auto& [coluna, valor] : fornecedores[i % fornecedores.size()])
            insercao.setTexto(coluna, valor);
        insercao.executa();
    }
    banco.transacao().confirma();
}

} // namespace

// Registers "fornecedores" with no preparation step and the default maximoLinhas.
REGISTRA_TIPO_BENCH({"fornecedores", TipoConversao::Fornecedores, geraFornecedores, pisoFornecedores, {}});
