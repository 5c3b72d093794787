#include "TConversao.h"

#include "Normalizadores.h"
#include "operador/Operador.h"
#include "operador/Texto.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

namespace {

/// The first `quantos` characters of a text.
std::string_view inicio(std::string_view texto, std::size_t quantos)
{
    return texto.substr(0, std::min(texto.size(), quantos));
}

/// A text as the database compares it to a VARCHAR column: trailing blanks
/// do not count.
std::string_view semBrancosFinais(std::string_view texto)
{
    const auto fim = texto.find_last_not_of(' ');
    return fim == std::string_view::npos ? std::string_view() : texto.substr(0, fim + 1);
}

/// Two values joined into one cache key; 0x00 never occurs in export text.
std::string chaveDupla(std::string_view a, std::string_view b)
{
    std::string chave(semBrancosFinais(a));
    chave += '\0';
    chave += semBrancosFinais(b);
    return chave;
}

/// A whole number written in decimal, blanks around it allowed.
long long inteiroDe(const std::string& texto)
{
    const std::string_view numero = Apara(texto);
    long long valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (numero.empty() || erro != std::errc() || fim != numero.data() + numero.size())
        throw std::runtime_error("'" + cp1252ParaUtf8(texto) + "' is not a valid integer value");
    return valor;
}

} // namespace

TConversao::TConversao(Conexao& conexao, Operador& operador)
    : banco_(conexao), operador_(operador), queryComando_(conexao), queryBusca_(conexao)
{
}

TConversao::~TConversao() = default;

std::string TConversao::ZerosEsquerda(std::string_view texto, int largura) const
{
    return ::ZerosEsquerda(texto, largura);
}

std::string TConversao::LimpaInscricao(std::string_view texto) const { return ::LimpaInscricao(texto); }
std::string TConversao::FormataData(std::string_view texto) const { return ::FormataData(texto); }
std::string TConversao::LimpaNumero(std::string_view texto) const { return ::LimpaNumero(texto); }

long long TConversao::proximoNumero(const char* sqlMaior, std::optional<long long>& ultimo)
{
    if (!ultimo) {
        queryBusca_.fecha();
        queryBusca_.setSQL(sqlMaior);
        queryBusca_.abre();
        const std::string maior = queryBusca_.vazia() ? std::string() : queryBusca_.campoNaPosicao(0);
        queryBusca_.fecha();
        ultimo = maior.empty() ? 0 : inteiroDe(maior);
    }
    return *ultimo + 1;
}

// The highest code is the longest one and, among those, the greatest: codes
// are digits left-filled with zeros, and once they outgrow their width
// ("9999" then "10000") comparing them as text alone would find the old one.
static constexpr const char* sqlMaiorCidade =
    "Select First 1 CodCidade from Cidades "
    "Order by Char_Length(CodCidade) desc, CodCidade desc";
static constexpr const char* sqlMaiorGrade =
    "Select First 1 CODGRADE from GRADE Order by Char_Length(CODGRADE) desc, CODGRADE desc";

std::string TConversao::ConverteUnidade(std::string_view unidade)
{
    const std::string codigo = Maiusculas(inicio(unidade, 2));
    const std::string chave(semBrancosFinais(codigo));
    if (unidades_.count(chave))
        return codigo;
    try {
        queryBusca_.setSQL("Select UNIDADE from UNIDADES Where UNIDADE = :PUNIDADE");
        queryBusca_.setTexto("PUNIDADE", codigo);
        queryBusca_.abre();
        if (queryBusca_.vazia()) {
            queryBusca_.fecha();
            queryBusca_.setSQL("Insert Into UNIDADES (UNIDADE) Values(:PUNIDADE)");
            queryBusca_.setTexto("PUNIDADE", codigo);
            queryBusca_.executa();
        }
        unidades_.insert(chave);
    } catch (const std::exception&) {
        queryBusca_.fecha();
        operador_.alerta("Erro ao converter Unidade.");
    }
    return codigo;
}

std::string TConversao::BuscaCidade(std::string_view cidade, std::string_view estado)
{
    const std::string nome = Maiusculas(cidade);
    // The state is compared upper-cased, as it is stored, so that a state
    // written in lower case finds the city created for it.
    const std::string uf = Maiusculas(estado);
    const std::string chave = chaveDupla(nome, uf);
    if (auto achada = cidades_.find(chave); achada != cidades_.end())
        return achada->second;
    if (cidade == "BHTE") {
        auto achada = belohorizontePorEstado_.find(std::string(semBrancosFinais(uf)));
        if (achada != belohorizontePorEstado_.end())
            return achada->second;
    }

    queryBusca_.fecha();
    queryBusca_.setSQL("Select CodCidade from Cidades Where Cidade = :Cidade and Estado = :Estado");
    queryBusca_.setTexto("Cidade", nome);
    queryBusca_.setTexto("Estado", uf);
    queryBusca_.abre();
    if (!queryBusca_.vazia())
        return cidades_[chave] = queryBusca_.campoNaPosicao(0);

    // Remembered apart from the cities found by name: their key also stands
    // for "bhte" and "BHTE ", which are plain city names, and a city BHTE of
    // this state made later is found by name first.
    if (cidade == "BHTE") {
        queryBusca_.fecha();
        queryBusca_.setSQL("Select CodCidade from Cidades Where Cidade = 'BELO HORIZONTE'");
        queryBusca_.abre();
        if (!queryBusca_.vazia())
            return belohorizontePorEstado_[std::string(semBrancosFinais(uf))] = queryBusca_.campoNaPosicao(0);
    }

    const long long numero = proximoNumero(sqlMaiorCidade, ultimaCidade_);
    const std::string codigo = ZerosEsquerda(std::to_string(numero), 5);
    queryBusca_.fecha();
    queryBusca_.setSQL("Insert Into Cidades (CodCidade, Cidade, Estado) "
                       "Values (:CodCidade, :Cidade, :Estado)");
    queryBusca_.setTexto("CodCidade", codigo);
    queryBusca_.setTexto("Cidade", nome);
    queryBusca_.setTexto("Estado", uf);
    queryBusca_.executa();
    ultimaCidade_ = numero;
    return cidades_[chave] = codigo;
}

std::string TConversao::BuscaGrade(std::string_view descricao)
{
    const std::string texto = Maiusculas(descricao);
    const std::string chave(semBrancosFinais(texto));
    if (auto achada = grades_.find(chave); achada != grades_.end())
        return achada->second;

    queryBusca_.fecha();
    queryBusca_.setSQL("Select CODGRADE from GRADE Where DESCRICAO = :DESCRICAO");
    queryBusca_.setTexto("DESCRICAO", texto);
    queryBusca_.abre();
    if (!queryBusca_.vazia())
        return grades_[chave] = queryBusca_.campoNaPosicao(0);

    const long long numero = proximoNumero(sqlMaiorGrade, ultimaGrade_);
    const std::string codigo = ZerosEsquerda(std::to_string(numero), 4);
    queryBusca_.fecha();
    queryBusca_.setSQL("Insert Into GRADE (CODGRADE, DESCRICAO) Values (:CODGRADE, :DESCRICAO)");
    queryBusca_.setTexto("CODGRADE", codigo);
    queryBusca_.setTexto("DESCRICAO", texto);
    queryBusca_.executa();
    ultimaGrade_ = numero;
    return grades_[chave] = codigo;
}

void TConversao::GravaProdGrade(std::string_view grade, std::string_view produto)
{
    const std::string gradeMaiuscula = Maiusculas(grade);
    const std::string produtoMaiusculo = Maiusculas(produto);
    if (const std::string_view chaveProduto = semBrancosFinais(produtoMaiusculo); chaveProduto != produtoDasGrades_) {
        produtoDasGrades_.assign(chaveProduto);
        gradesDoProduto_.clear();
        produtoNovo_ = produtosNovos_;
    }
    std::string chave(semBrancosFinais(gradeMaiuscula));
    if (gradesDoProduto_.count(chave))
        return;

    if (!produtoNovo_) {
        queryBusca_.fecha();
        queryBusca_.setSQL("Select CODGRADE from PRODGRADE Where CODGRADE = :CODGRADE and CODPROD = :CODPROD");
        queryBusca_.setTexto("CODGRADE", gradeMaiuscula);
        queryBusca_.setTexto("CODPROD", produtoMaiusculo);
        queryBusca_.abre();
        if (!queryBusca_.vazia()) {
            gradesDoProduto_.insert(std::move(chave));
            return;
        }
    }
    queryBusca_.fecha();
    queryBusca_.setSQL("Insert Into PRODGRADE (CODGRADE, CODPROD) Values (:CODGRADE, :CODPROD)");
    queryBusca_.setTexto("CODGRADE", grade);
    queryBusca_.setTexto("CODPROD", produto);
    queryBusca_.executa();
    // The row holds the pair as given; only a pair already in its stored
    // form is sure to be found by the upper-cased search next time.
    if (grade == gradeMaiuscula && produto == produtoMaiusculo)
        gradesDoProduto_.insert(std::move(chave));
}

bool TConversao::PreparaGradesDeProdutosNovos()
{
    queryBusca_.fecha();
    queryBusca_.setSQL("Select First 1 CODPROD from PRODGRADE");
    queryBusca_.abre();
    produtosNovos_ = queryBusca_.vazia();
    queryBusca_.fecha();
    // The product of the next call counts as met for the first time.
    produtoDasGrades_.clear();
    gradesDoProduto_.clear();
    produtoNovo_ = false;
    return produtosNovos_;
}

std::string TConversao::ConverteTipoDocto(std::string_view tipo, std::string_view descricao)
{
    const std::string codigo = Maiusculas(inicio(tipo, 2));
    const std::string chave(semBrancosFinais(codigo));
    if (tiposDocto_.count(chave))
        return codigo;
    try {
        queryBusca_.setSQL("Select TIPODOCTO from TIPODOC Where TIPODOCTO = :TIPODOCTO");
        queryBusca_.setTexto("TIPODOCTO", codigo);
        queryBusca_.abre();
        if (queryBusca_.vazia()) {
            queryBusca_.fecha();
            queryBusca_.setSQL("Insert Into TIPODOC (TIPODOCTO, DESCTIPO) Values (:TIPODOCTO, :DESCTIPO)");
            queryBusca_.setTexto("TIPODOCTO", codigo);
            queryBusca_.setTexto("DESCTIPO", Maiusculas(inicio(descricao, 15)));
            queryBusca_.executa();
        }
        tiposDocto_.insert(chave);
    } catch (const std::exception&) {
        queryBusca_.fecha();
        operador_.alerta("Erro ao converter Tipo de Documento.");
    }
    return codigo;
}
