// Customers for the benchmark: a synthetic customer export, and the floor of
// one prepared insert into CLIENTE per line.

#include <algorithm>
#include <array>
#include <map>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LinhaSintetica.h"
#include "TipoBench.h"
#include "banco/Conexao.h"
#include "banco/Consulta.h"
#include "banco/Transacao.h"
#include "conversao/Normalizadores.h"

namespace {

// Texts in CP1252, as the export writes them.
constexpr std::array<const char*, 12> nomes = {"JOS\xC9",
                                               "MARIA",
                                               "JO\xC3O",
                                               "ANA",
                                               "ANT\xD4NIO",
                                               "FRANCISCA",
                                               "CARLOS",
                                               "L\xDA"
                                               "CIA",
                                               "PEDRO",
                                               "ADRIANA",
                                               "RAIMUNDO",
                                               "CL\xC1UDIA"};
// Adjacent literals such as "GON\xC7" "ALVES" keep the hex escape at two digits, since a following
// letter A to F would otherwise be read as part of the escape; the same split appears in the first
// names.
constexpr std::array<const char*, 10> sobrenomes = {"DA SILVA",
                                                    "DOS SANTOS",
                                                    "OLIVEIRA",
                                                    "SOUZA",
                                                    "PEREIRA",
                                                    "FERREIRA",
                                                    "ALVES",
                                                    "RIBEIRO",
                                                    "GON\xC7"
                                                    "ALVES",
                                                    "CONCEI\xC7\xC3O"};
// Company names used for a legal entity, which gets one of these, a surname and " LTDA".
constexpr std::array<const char*, 8> empresas = {
    "PADARIA",       "MERCEARIA",  "SUPERMERCADO",  "DROGARIA",
    "BAR E LANCHES", "ARMAZ\xC9M", "DISTRIBUIDORA", "MATERIAIS DE CONSTRU\xC7\xC3O"};
// Each street gets ", " and a house number from 0 to 2999 in both the export and the floor pool.
constexpr std::array<const char*, 8> ruas = {"RUA DA BAHIA",           "AV. AFONSO PENA", "RUA DOS TUPIS",
                                             "RUA S\xC3O PAULO",       "AV. DO CONTORNO", "RUA GUAICURUS",
                                             "RUA PADRE EUST\xC1QUIO", "AV. AMAZONAS"};
// Neighbourhoods are drawn independently of the city, so any pairing can occur.
constexpr std::array<const char*, 8> bairros = {"CENTRO",        "FUNCION\xC1RIOS", "SAVASSI",  "LAGOINHA",
                                                "CARLOS PRATES", "ELDORADO",        "PAMPULHA", "BARRO PRETO"};

// A few hundred cities: 8 forms times 40 names, each always in the same state.
constexpr std::array<const char*, 8> formasCidade = {"",       "S\xC3O ", "SANTA ", "NOVA ",
                                                     "PORTO ", "VILA ",   "CAMPO ", "BOM JESUS DE "};
// With the eight forms this gives 320 combinations: a draw from 0 to 319 picks the form by
// dividing by 40 and the name by the remainder, so 85 gives form 2 and name 5.
constexpr std::array<const char*, 40> nomesCidade = {
    "ALEGRE",     "BETIM",     "CONTAGEM",  "LAGOA",      "ITABIRA",  "MONTES",     "ARAX\xC1",    "UBERABA",
    "PATOS",      "VI\xC7OSA", "LAVRAS",    "PASSOS",     "IPATINGA", "BARBACENA",  "CARATINGA",   "MURIA\xC9",
    "OURO",       "SABAR\xC1", "CURVELO",   "PARACATU",   "UNA\xCD",  "FRUTAL",     "MANHUA\xC7U", "ITA\xDANA",
    "LEOPOLDINA", "CAMPINAS",  "SOROCABA",  "JUNDIA\xCD", "FRANCA",   "BAURU",      "MAR\xCDLIA",  "LIMEIRA",
    "PELOTAS",    "CANOAS",    "ITAJA\xCD", "JOINVILLE",  "LONDRINA", "MARING\xC1", "CASCAVEL",    "CHAPEC\xD3"};
// The export picks the state as the city draw modulo 9, so each city combination keeps one state:
// 85 gives index 4, "RS".
constexpr std::array<const char*, 9> estados = {"MG", "SP", "RJ", "PR", "RS", "SC", "BA", "GO", "ES"};

/// A phone as the operators typed them: with or without area code, brackets
/// and hyphen.
std::string telefone(std::mt19937& sorteio)
{
    // Three characters with the leading zero; the two unbracketed-zero forms below drop it with
    // substr(1).
    const std::string ddd = "0" + digitos(sorteio, 2);
    const std::string numero = digitos(sorteio, 4) + "-" + digitos(sorteio, 4);
    // Each of the four forms is equally likely, and every form is at most 14 characters, so it
    // fits the 15-column phone fields.
    switch (sorteio() % 4) {
        case 0:
            return "(" + ddd + ")" + numero;
        case 1:
            return numero;
        case 2:
            return "(" + ddd.substr(1) + ") " + numero;
        default:
            // Area code and eight digits run together with no separators: ten digits.
            return ddd.substr(1) + digitos(sorteio, 8);
    }
}

// Writes one fixed-width line per customer, each field placed by poe at its start column.
void geraClientes(std::ostream& saida, std::size_t linhas)
{
    // A fixed seed makes every run with the same line count write the same export; inserting or
    // removing any sorteio() call shifts every later value.
    std::mt19937 sorteio(20241214);
    std::string linha;
    char codigo[16];
    for (std::size_t i = 1; i <= linhas; ++i) {
        linha.clear();
        std::snprintf(codigo, sizeof codigo, "%07zu", i);
        poe(linha, 1, 7, codigo);
        // One customer in four is a legal entity (J), the rest physical persons (F).
        const bool juridica = sorteio() % 4 == 0;
        // Person names put two blanks between first name and surname; the floor pool uses one, as
        // the stored value.
        const std::string nome =
            juridica ? std::string(empresas[sorteio() % empresas.size()]) + " " +
                           sobrenomes[sorteio() % sobrenomes.size()] + " LTDA"
                     : std::string(nomes[sorteio() % nomes.size()]) + "  " + sobrenomes[sorteio() % sobrenomes.size()];
        // Columns 8 to 47, cut to 40 characters if longer.
        poe(linha, 8, 40, nome);
        // Column 49 stays blank between this flag and the document number.
        poe(linha, 48, 1, juridica ? "J" : "F");
        // A physical person gets eleven plain digits; a legal entity gets the punctuated form
        // written by the template.
        poe(linha, 50, 14,
            juridica ? digitos(sorteio, 2) + "." + digitos(sorteio, 3) + "." + digitos(sorteio, 3) + "/0001-" +
                           digitos(sorteio, 2)
                     : digitos(sorteio, 11));
        // Drawn for every line, even when the person is physical and the value goes unused, so the
        // draw sequence does not depend on the branch taken.
        const unsigned ie = sorteio() % 5;
        // For a legal entity one in five lines gets "isento", one in five "ISENTA" and three in
        // five three groups of digits; physical persons leave the field blank.
        poe(linha, 74, 15,
            !juridica ? ""
            : ie == 0 ? "isento"
            : ie == 1 ? "ISENTA"
                      : digitos(sorteio, 3) + "." + digitos(sorteio, 3) + "." + digitos(sorteio, 3));
        // Columns 90 to 129.
        poe(linha, 90, 40, std::string(ruas[sorteio() % ruas.size()]) + ", " + std::to_string(sorteio() % 3000));
        // One draw serves both the city text and the state below, which keeps a city tied to its
        // state.
        const unsigned cidade = sorteio() % (formasCidade.size() * nomesCidade.size());
        // A few lines write Belo Horizonte the short way.
        poe(linha, 130, 25,
            sorteio() % 50 == 0
                ? std::string("BHTE")
                : std::string(formasCidade[cidade / nomesCidade.size()]) + nomesCidade[cidade % nomesCidade.size()]);
        // Columns 155 to 179.
        poe(linha, 155, 25, bairros[sorteio() % bairros.size()]);
        // Half the lines get eight digits; the hyphenated form has nine characters and poe keeps
        // the first eight, so "30160-011" is written as "30160-01".
        poe(linha, 180, 8, sorteio() % 2 ? digitos(sorteio, 8) : digitos(sorteio, 5) + "-" + digitos(sorteio, 3));
        // Columns 188 and 189.
        poe(linha, 188, 2, estados[cidade % estados.size()]);
        // The first phone at 190; only legal entities get the second at 205, and half of all lines
        // a mobile at 220 with the 15-character form "(0dd)9dddd-dddd".
        poe(linha, 190, 15, telefone(sorteio));
        if (juridica) poe(linha, 205, 15, telefone(sorteio));
        if (sorteio() % 2)
            poe(linha, 220, 15, "(0" + digitos(sorteio, 2) + ")9" + digitos(sorteio, 4) + "-" + digitos(sorteio, 4));
        // One line in five carries a long observation at column 260, more than 100 characters,
        // which the floor pool cuts to 100.
        if (sorteio() % 5 == 0)
            poe(linha, 260, 129,
                "CLIENTE DESDE " + std::to_string(1980 + sorteio() % 40) +
                    ". PREFERE ENTREGA PELA MANH\xC3, PAGAMENTO EM BOLETO COM VENCIMENTO NO DIA 10 DE CADA M\xCAS.");
        // Trailing blanks are not written, as the legacy export does.
        linha.erase(linha.find_last_not_of(' ') + 1);
        // Each line ends in CR LF whatever the platform.
        saida << linha << "\r\n";
    }
}

// The columns of the insert the conversion runs for each customer: all but
// the three date columns a converted customer never fills.
constexpr std::array<const char*, 51> colunas = {
    "codCliente",      "nome",         "nomefantasia", "endereco",      "bairro",
    "codcidade",       "estado",       "cep",          "cgccpf",        "inscest",
    "pessoa_fj",       "fone",         "fax",          "prefixcelular", "celular",
    "campolivre1",     "campolivre2",  "campolivre3",  "campolivre4",   "campolivre5",
    "campolivre6",     "campolivre7",  "campolivre8",  "campolivre9",   "campolivre10",
    "observacao",      "email",        "homepage",     "enderecocob",   "bairrocob",
    "cepcob",          "codcidadecob", "estadocob",    "enderecoent",   "bairroent",
    "cepent",          "codcidadeent", "estadoent",    "codfornec",     "contato",
    "CodSegmento",     "CodClasCli",   "CodVendend1",  "LimiteCredito", "nomesocio",
    "dt_cadastro",     "Ativo",        "CliBloqueado", "TipoCliente",   "maladiretaeletr",
    "protestarcliente"};

/// A customer as the conversion holds it just before its insert; the columns
/// not listed hold empty text.
std::string valorExemplo(std::string_view coluna)
{
    // Built once, on the first call; the keys are views of string literals, so they stay valid for
    // the life of the program.
    static const std::map<std::string_view, const char*> valores = {
        {"nome", "JOS\xC9 DA SILVA"},     {"nomefantasia", "JOS\xC9 DA SILVA"}, {"endereco", "RUA DA BAHIA, 1148"},
        {"bairro", "CENTRO"},             {"codcidade", "00001"},               {"estado", "MG"},
        {"cep", "30160011"},              {"cgccpf", "12345678909"},            {"pessoa_fj", "F"},
        {"fone", "03132221100"},          {"celular", "031998765432"},          {"enderecocob", "RUA DA BAHIA, 1148"},
        {"bairrocob", "CENTRO"},          {"cepcob", "30160011"},               {"codcidadecob", "00001"},
        {"estadocob", "MG"},              {"enderecoent", "RUA DA BAHIA, 1148"}, {"bairroent", "CENTRO"},
        {"cepent", "30160011"},           {"codcidadeent", "00001"},            {"estadoent", "MG"},
        {"dt_cadastro", "14.12.2024"},    {"Ativo", "S"},                       {"CliBloqueado", "N"},
        {"maladiretaeletr", "N"},         {"protestarcliente", "N"}};
    // A column not in the map gets empty text, which is how most of the 51 columns are filled.
    const auto valor = valores.find(coluna);
    return valor == valores.end() ? "" : valor->second;
}

/// A pool of customers as varied as the export's, already cleaned as the
/// conversion stores them, so that the floor writes rows of the same size.
std::vector<std::vector<std::pair<std::string, std::string>>> clientesDoPiso(std::size_t quantos)
{
    // A seed different from the export's, so the pool follows the same kinds of values without
    // repeating the export's rows.
    std::mt19937 sorteio(20241215);
    std::vector<std::vector<std::pair<std::string, std::string>>> clientes;
    for (std::size_t i = 0; i < quantos; ++i) {
        const bool juridica = sorteio() % 4 == 0;
        const std::string nome = juridica ? std::string(empresas[sorteio() % empresas.size()]) + " " +
                                                sobrenomes[sorteio() % sobrenomes.size()] + " LTDA"
                                          : std::string(nomes[sorteio() % nomes.size()]) + " " +
                                                sobrenomes[sorteio() % sobrenomes.size()];
        const std::string endereco =
            std::string(ruas[sorteio() % ruas.size()]) + ", " + std::to_string(sorteio() % 3000);
        const std::string bairro = bairros[sorteio() % bairros.size()];
        const std::string cep = digitos(sorteio, 8);
        // A number from 1 to 320, the count of city combinations in the export, passed through
        // ZerosEsquerda with width 5.
        const std::string cidade = ZerosEsquerda(std::to_string(1 + sorteio() % 320), 5);
        // Drawn on its own here, not from the city, since the floor only needs rows of the same
        // size.
        const std::string estado = estados[sorteio() % estados.size()];
        std::vector<std::pair<std::string, std::string>> valores;
        // codCliente and LimiteCredito are left out because pisoClientes binds them itself on each
        // row, leaving 49 pairs per customer.
        for (const char* coluna : colunas)
            if (std::string_view(coluna) != "LimiteCredito" && std::string_view(coluna) != "codCliente")
                valores.emplace_back(coluna, valorExemplo(coluna));
        // A linear scan over the row's pairs that replaces the value of every pair with that name.
        auto poeValor = [&](std::string_view coluna, const std::string& valor) {
            for (auto& [nomeColuna, atual] : valores)
                if (nomeColuna == coluna)
                    atual = valor;
        };
        poeValor("nome", nome);
        poeValor("nomefantasia", nome);
        for (const char* c : {"endereco", "enderecocob", "enderecoent"}) poeValor(c, endereco);
        for (const char* c : {"bairro", "bairrocob", "bairroent"}) poeValor(c, bairro);
        for (const char* c : {"cep", "cepcob", "cepent"}) poeValor(c, cep);
        for (const char* c : {"codcidade", "codcidadecob", "codcidadeent"}) poeValor(c, cidade);
        for (const char* c : {"estado", "estadocob", "estadoent"}) poeValor(c, estado);
        poeValor("pessoa_fj", juridica ? "J" : "F");
        // Stored documents are plain digits: 14 for a legal entity, 11 for a person.
        poeValor("cgccpf", digitos(sorteio, juridica ? 14 : 11));
        // The extra draw happens only for legal entities because of the short-circuit; values 2 to
        // 4 give three in five of them a nine-digit number.
        poeValor("inscest", juridica && sorteio() % 5 > 1 ? digitos(sorteio, 9) : "");
        // The inner draw picks the length first: half the rows get eleven digits and the rest
        // eight.
        poeValor("fone", digitos(sorteio, sorteio() % 2 ? 11 : 8));
        poeValor("fax", juridica ? digitos(sorteio, 11) : "");
        poeValor("celular", sorteio() % 2 ? digitos(sorteio, 12) : "");
        poeValor("observacao",
                 sorteio() % 5 == 0 ? "CLIENTE DESDE " + std::to_string(1980 + sorteio() % 40) +
                                          ". PREFERE ENTREGA PELA MANH\xC3, PAGAMENTO EM BOLETO COM VENCIMENTO NO "
                                          "DIA 10 DE CADA M\xCAS."
                                    : "");
        // Only an observation can exceed its limit; at most one in five rows has one to cut.
        for (auto& [coluna, valor] : valores)
            if (coluna == "observacao" && valor.size() > 100)
                valor.resize(100);  // as the writer cuts it
        // Moving the row avoids copying its 49 strings.
        clientes.push_back(std::move(valores));
    }
    return clientes;
}

// Builds the insert from the same 51 names, so every column in colunas is bound on each row.
void pisoClientes(Conexao& banco, std::size_t linhas)
{
    std::string nomes;
    std::string parametros;
    for (const char* coluna : colunas) {
        // The first name goes in without a comma, giving "codCliente, nome, ..." and ":codCliente,
        // :nome, ...".
        nomes.append(nomes.empty() ? "" : ", ").append(coluna);
        parametros.append(parametros.empty() ? ":" : ", :").append(coluna);
    }
    const std::string sql = "Insert Into Cliente (" + nomes + ") Values (" + parametros + ")";
    // 1024 rows are built before the transaction starts, so building them is not part of the
    // measured inserts.
    const auto clientes = clientesDoPiso(1024);

    // Every insert runs in this one transaction, committed after the last row.
    banco.transacao().inicia();
    Consulta insercao(banco);
    char codigo[16];
    for (std::size_t i = 1; i <= linhas; ++i) {
        insercao.setSQL(sql);
        std::snprintf(codigo, sizeof codigo, "%08zu", i);
        insercao.setTexto("codCliente", codigo);
        for (const auto& [coluna, valor] : clientes[i % clientes.size()])
            insercao.setTexto(coluna, valor);
        // The only column bound as a number rather than text.
        insercao.setNumero("LimiteCredito", 0);
        insercao.executa();
    }
    banco.transacao().confirma();
}

}  // namespace

// Registers the kind as "clientes" with no preparation step and the default maximoLinhas, so any
// line count is measured in full.
REGISTRA_TIPO_BENCH({"clientes", TipoConversao::Clientes, geraClientes, pisoClientes, {}});
