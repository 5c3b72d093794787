/*
 * Keeps the two regional settings, the short date pattern and the decimal separator, in one static
 * object built on first use from the C locale. On top of them it formats dates from a pattern and
 * reads numbers with the regional separator. The locale's date pattern is learnt by having
 * strftime write a fixed sample date with "%x" and mapping its pieces back to pattern letters. The
 * setters overwrite the shared values directly; FixaFormatoRegional saves the current values when
 * built and writes them back when destroyed.
 */
#include "conversao/FormatoRegional.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <chrono>
#include <clocale>
#include <ctime>
#include <utility>

namespace {

constexpr const char* formatoPadrao = "dd/mm/yyyy";

bool ehDigito(char c)
{
    return c >= '0' && c <= '9';
}

bool ehLetraAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char minuscula(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The short date format of the process locale (LC_TIME), as the C library
// writes a date with "%x". The plain C/POSIX locale is no regional setting
// at all: its month-first, two-digit-year form would only make dates the
// database reads the wrong way round, so it falls back to the day-first form.
std::string formatoDataDoLocale()
{
    const char* nome = std::setlocale(LC_TIME, nullptr);
    const std::string_view locale = nome ? nome : "C";
    // "C.UTF-8" and similar names count as the plain C locale too.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return formatoPadrao;

    using namespace std::chrono;
    // The sample date is 22 November 2033; its weekday and day of the year are filled in as well,
    // in case the locale's "%x" form shows them.
    constexpr year_month_day exemplo{year{2033}, month{11}, day{22}};
    std::tm tm{};
    tm.tm_year = 2033 - 1900;
    tm.tm_mon = 11 - 1;
    tm.tm_mday = 22;
    // c_encoding counts Sunday as 0, matching tm_wday.
    tm.tm_wday = static_cast<int>(weekday{sys_days{exemplo}}.c_encoding());
    // Days since 1 January, counting from 0 as tm_yday does.
    tm.tm_yday = static_cast<int>((sys_days{exemplo} - sys_days{year{2033} / 1 / 1}).count());
    char texto[128];
    // strftime returns 0 when the text does not fit, which gives an empty pattern and so the
    // default.
    const std::size_t tamanho = std::strftime(texto, sizeof texto, "%x", &tm);
    std::string padrao = PadraoDaDataExemplo(std::string_view(texto, tamanho));
    return padrao.empty() ? std::string(formatoPadrao) : padrao;
}

char separadorDoLocale()
{
    const std::lconv* convencoes = std::localeconv();
    // Only a one-character decimal point is used; anything longer falls back to '.'.
    if (convencoes && convencoes->decimal_point && convencoes->decimal_point[0] != '\0'
        && convencoes->decimal_point[1] == '\0')
        return convencoes->decimal_point[0];
    return '.';
}

struct Regional {
    std::string formatoData;
    char separadorDecimal;
};

Regional& regional()
{
    // The static is filled on the first call, so a setlocale made after that call no longer
    // changes these settings.
    static Regional atual{formatoDataDoLocale(), separadorDoLocale()};
    return atual;
}

void acrescentaNumero(std::string& saida, unsigned valor, int digitosMinimos)
{
    char texto[16];
    auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor);
    (void)erro; // an unsigned always fits in 16 characters
    // Pads with zeros up to the minimum without cutting longer values: 5 with a minimum of 2 gives
    // "05".
    for (auto falta = digitosMinimos - static_cast<int>(fim - texto); falta > 0; --falta)
        saida += '0';
    saida.append(texto, fim);
}

} // namespace

// "2033" is the four-digit year, "33" the two-digit one, "22" the day and "11"
// the month; the numbers were chosen so that none can be mistaken for another.
std::string PadraoDaDataExemplo(std::string_view exemplo)
{
    struct Marca {
        std::string_view escrita;
        std::string_view padrao;
        int parte; // 0 day, 1 month, 2 year
    };
    // "2033" is listed before "33" so that a four-digit year is matched whole. For example,
    // "22.11.2033" gives "dd.mm.yyyy".
    static constexpr Marca marcas[] = {
        {"2033", "yyyy", 2}, {"33", "yy", 2}, {"22", "dd", 0}, {"11", "mm", 1}};

    std::string padrao;
    bool achou[3] = {false, false, false};
    std::size_t i = 0;
    while (i < exemplo.size()) {
        const std::string_view resto = exemplo.substr(i);
        const auto marca = std::find_if(std::begin(marcas), std::end(marcas),
                                        [&](const Marca& m) { return resto.starts_with(m.escrita); });
        if (marca != std::end(marcas)) {
            padrao += marca->padrao;
            achou[marca->parte] = true;
            i += marca->escrita.size();
        } else if (ehDigito(exemplo[i]) || ehLetraAscii(exemplo[i])) {
            return {};
        } else {
            // Separators and other punctuation are copied into the pattern as they stand.
            padrao += exemplo[i++];
        }
    }
    // A form lacking a part, such as "11/22", gives empty text. A part that appears twice is not
    // refused.
    return (achou[0] && achou[1] && achou[2]) ? padrao : std::string{};
}

std::string FormatoDataCurta()
{
    return regional().formatoData;
}

void DefineFormatoDataCurta(std::string formato)
{
    regional().formatoData = std::move(formato);
}

std::string FormataDataNoPadrao(std::string_view padrao, int ano, unsigned mes, unsigned dia)
{
    // The sign of a negative year is dropped.
    const unsigned anoPositivo = static_cast<unsigned>(ano < 0 ? -ano : ano);
    std::string saida;
    saida.reserve(padrao.size() + 4);
    std::size_t i = 0;
    while (i < padrao.size()) {
        const char letra = minuscula(padrao[i]);
        std::size_t repeticoes = 1;
        // Runs are counted without regard to case: "dd/MM/yyyy" gives runs of 2, 1, 2, 1 and 4.
        while (i + repeticoes < padrao.size() && minuscula(padrao[i + repeticoes]) == letra)
            ++repeticoes;
        switch (letra) {
        case 'd':
            acrescentaNumero(saida, dia, repeticoes >= 2 ? 2 : 1);
            break;
        case 'm':
            acrescentaNumero(saida, mes, repeticoes >= 2 ? 2 : 1);
            break;
        case 'y':
            // Three or more 'y's give the four-digit year, and one or two give its last two
            // digits. Year 2033 gives "2033" or "33"; year 5 with "yyyy" gives "0005".
            if (repeticoes >= 3)
                acrescentaNumero(saida, anoPositivo, 4);
            else
                acrescentaNumero(saida, anoPositivo % 100, 2);
            break;
        default:
            // A run of any other character, letters included, is copied unchanged.
            saida.append(padrao.substr(i, repeticoes));
            break;
        }
        i += repeticoes;
    }
    return saida;
}

std::string FormataDataCurta(int ano, unsigned mes, unsigned dia)
{
    return FormataDataNoPadrao(regional().formatoData, ano, mes, dia);
}

char SeparadorDecimal()
{
    return regional().separadorDecimal;
}

void DefineSeparadorDecimal(char separador)
{
    regional().separadorDecimal = separador;
}

std::optional<double> LeNumeroRegional(std::string_view texto)
{
    std::size_t i = 0;
    std::size_t fim = texto.size();
    // Only spaces are trimmed; a tab makes the text fail to read.
    while (i < fim && texto[i] == ' ')
        ++i;
    while (fim > i && texto[fim - 1] == ' ')
        --fim;

    bool negativo = false;
    if (i < fim && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }

    // The number is copied in the form std::from_chars reads ('.' as the
    // decimal point, no sign), which is the same whatever the C locale says.
    std::string numero;
    numero.reserve(fim - i);
    std::size_t digitos = 0;
    auto copiaDigitos = [&] {
        std::size_t copiados = 0;
        while (i < fim && ehDigito(texto[i])) {
            numero += texto[i++];
            ++copiados;
        }
        return copiados;
    };
    digitos += copiaDigitos();
    // With ',' as the separator, "1,5" becomes "1.5". "1.5" then fails at the end-of-text check,
    // because the '.' is left over.
    if (i < fim && texto[i] == SeparadorDecimal()) {
        numero += '.';
        ++i;
        digitos += copiaDigitos();
    }
    // Digits on either side of the separator count, so ",5" and "5," are read, while "," and "+"
    // alone are not.
    if (digitos == 0)
        return std::nullopt;
    if (i < fim && (texto[i] == 'e' || texto[i] == 'E')) {
        numero += 'e';
        ++i;
        if (i < fim && (texto[i] == '+' || texto[i] == '-'))
            numero += texto[i++];
        // An exponent needs at least one digit, so "1e" gives no number.
        if (copiaDigitos() == 0)
            return std::nullopt;
    }
    if (i != fim)
        return std::nullopt;

    double valor = 0;
    const char* const final = numero.data() + numero.size();
    auto [lido, erro] = std::from_chars(numero.data(), final, valor);
    // A value out of range, such as "1e999", makes from_chars report an error, and no number is
    // returned.
    if (erro != std::errc{} || lido != final)
        return std::nullopt;
    // The sign is applied only after parsing, so "-0" gives negative zero.
    return negativo ? -valor : valor;
}

// The previous values are taken in the initialiser list, before the body replaces them.
FixaFormatoRegional::FixaFormatoRegional(std::string formatoData, char separadorDecimal)
    : formatoAnterior_(FormatoDataCurta()), separadorAnterior_(SeparadorDecimal())
{
    DefineFormatoDataCurta(std::move(formatoData));
    DefineSeparadorDecimal(separadorDecimal);
}

FixaFormatoRegional::~FixaFormatoRegional()
{
    DefineFormatoDataCurta(std::move(formatoAnterior_));
    DefineSeparadorDecimal(separadorAnterior_);
}
