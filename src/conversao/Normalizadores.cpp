#include "conversao/Normalizadores.h"

#include "conversao/FormatoRegional.h"
#include "conversao/Hoje.h"

#include <chrono>
#include <cmath>

namespace {

bool ehBrancoOuControle(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}


std::string trocaCaractere(std::string_view texto, char de, char para)
{
    std::string saida(texto);
    for (char& c : saida)
        if (c == de)
            c = para;
    return saida;
}

std::string hojeNoFormatoCurto()
{
    const std::optional<DiaLocal> hoje = Hoje();
    if (!hoje)
        return {};
    return FormataDataCurta(hoje->ano, hoje->mes, hoje->dia);
}

// Day counts the date type of the source system accepts: 01/01/0100 is day
// -657434 and 31/12/9999 day 2958465.
constexpr double primeiroDia = -657434;
constexpr double depoisDoUltimoDia = 2958466;

std::string dataDoNumeroDeDias(std::string_view texto)
{
    const std::optional<double> numero = LeNumeroRegional(texto);
    if (!numero || !(*numero >= primeiroDia && *numero < depoisDoUltimoDia))
        return {};

    // The fraction is the time of day. For negative counts it is measured
    // forward from the start of the day named by the integral part (-1.25 is
    // 29/12/1899 at 06:00), so the day is the integral part, cut toward zero.
    using namespace std::chrono;
    const auto dias = static_cast<int>(std::trunc(*numero));
    const year_month_day data{sys_days{year{1899} / December / 30} + days{dias}};
    return FormataDataNoPadrao("dd/mm/yyyy", static_cast<int>(data.year()),
                               static_cast<unsigned>(data.month()),
                               static_cast<unsigned>(data.day()));
}

} // namespace

std::string Maiusculas(std::string_view texto)
{
    std::string saida(texto);
    for (char& c : saida)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return saida;
}

std::string_view Apara(std::string_view texto)
{
    std::size_t inicio = 0;
    std::size_t fim = texto.size();
    while (inicio < fim && ehBrancoOuControle(texto[inicio]))
        ++inicio;
    while (fim > inicio && ehBrancoOuControle(texto[fim - 1]))
        --fim;
    return texto.substr(inicio, fim - inicio);
}

std::string ZerosEsquerda(std::string_view texto, int largura)
{
    std::string saida;
    if (largura > 0 && texto.size() < static_cast<std::size_t>(largura))
        saida.assign(static_cast<std::size_t>(largura) - texto.size(), '0');
    saida.append(texto);
    return saida;
}

std::string LimpaInscricao(std::string_view texto)
{
    std::string emMaiusculas = Maiusculas(texto);
    if (Apara(emMaiusculas) == "ISENTO")
        return emMaiusculas;
    if (emMaiusculas.find("ISEN") != std::string::npos)
        return {};
    std::string digitos;
    for (char c : texto)
        if (c >= '0' && c <= '9')
            digitos += c;
    return digitos;
}

std::string FormataData(std::string_view texto)
{
    if (texto.empty() || texto == "  -   -")
        return hojeNoFormatoCurto();
    if (texto.find('/') != std::string_view::npos)
        return trocaCaractere(texto, '/', '.');
    if (texto.find('-') != std::string_view::npos)
        return trocaCaractere(texto, '-', '.');
    if (texto.find('.') != std::string_view::npos)
        return std::string(texto);
    return dataDoNumeroDeDias(texto);
}

std::string LimpaNumero(std::string_view texto)
{
    // Removing the six characters one occurrence at a time and trimming after
    // each removal ends in the same text as removing them all and trimming
    // once: a trim only takes bytes 0 to 32, never one of the six.
    constexpr std::string_view pontuacao = "()-./'";
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto)
        if (pontuacao.find(c) == std::string_view::npos)
            saida += c;
    if (saida.size() == texto.size())
        return saida;
    return std::string(Apara(saida));
}
