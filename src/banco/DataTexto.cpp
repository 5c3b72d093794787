/*
 * Parses dates written day first, D/M/YYYY or D.M.YYYY, for date parameters. Spaces are trimmed
 * from both ends. Day and month take one or two digits and the year exactly four; each separator
 * may be '/' or '.' on its own, and nothing may follow the year. The shape alone sets diaPrimeiro,
 * and the date is filled only when std::chrono accepts it and the year is at least 1: " 5.3.2024 "
 * gives 5 March 2024, while "29/02/2023" is day first with no date.
 */
#include "DataTexto.h"

#include <chrono>

namespace {

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

/// Reads between `minimo` and `maximo` digits at `i`; -1 when there are not enough.
int leNumero(std::string_view texto, std::size_t& i, int minimo, int maximo)
{
    int valor = 0;
    int lidos = 0;
    // Stops at maximo digits even when more follow: "123/4/2024" reads day 12, then fails on '3'
    // as the separator.
    while (i < texto.size() && ehDigito(texto[i]) && lidos < maximo) {
        valor = valor * 10 + (texto[i] - '0');
        ++i;
        ++lidos;
    }
    return lidos >= minimo ? valor : -1;
}

bool ehSeparador(char c) { return c == '/' || c == '.'; }

}  // namespace

LeituraData leDataDiaPrimeiro(std::string_view texto)
{
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);

    std::size_t i = 0;
    const int dia = leNumero(texto, i, 1, 2);
    if (dia < 0 || i >= texto.size() || !ehSeparador(texto[i]))
        return {};
    ++i;
    const int mes = leNumero(texto, i, 1, 2);
    if (mes < 0 || i >= texto.size() || !ehSeparador(texto[i]))
        return {};
    ++i;
    const std::size_t inicioAno = i;
    const int ano = leNumero(texto, i, 4, 4);
    // "5/3/20245" reads year 2024 but stops before the last 5, so the text is refused.
    if (ano < 0 || i != texto.size() || i - inicioAno != 4)
        return {};

    LeituraData leitura;
    leitura.diaPrimeiro = true;
    const std::chrono::year_month_day ymd{std::chrono::year{ano},
                                          std::chrono::month{static_cast<unsigned>(mes)},
                                          std::chrono::day{static_cast<unsigned>(dia)}};
    if (ymd.ok() && ano >= 1)
        leitura.data = Data{ano, mes, dia};
    return leitura;
}
