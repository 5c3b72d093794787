#include "importacao/NumeroDoCampo.h"

#include "conversao/FormatoRegional.h"
#include "operador/Texto.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

/// A field of digits only, with a sign at most, as the exports write their
/// amounts. It reads the same under any regional format and, up to 15 digits,
/// exactly in a double, so the amounts of every line are read here without
/// the general reader; anything else gives no number.
std::optional<double> soDigitos(std::string_view campo)
{
    std::size_t i = 0;
    const bool negativo = !campo.empty() && campo[0] == '-';
    if (!campo.empty() && (campo[0] == '-' || campo[0] == '+'))
        i = 1;
    if (i == campo.size() || campo.size() - i > 15)
        return std::nullopt;
    long long valor = 0;
    for (; i < campo.size(); ++i) {
        if (campo[i] < '0' || campo[i] > '9')
            return std::nullopt;
        valor = valor * 10 + (campo[i] - '0');
    }
    const auto numero = static_cast<double>(valor);
    return negativo ? -numero : numero;
}

} // namespace

double NumeroDoCampo(std::string_view campo)
{
    if (const std::optional<double> numero = soDigitos(campo))
        return *numero;
    const std::optional<double> numero = LeNumeroRegional(campo);
    if (!numero)
        // The wording the operators know from the old program's number reading.
        throw std::runtime_error("'" + cp1252ParaUtf8(campo) + "' is not a valid floating point value");
    return *numero;
}

double ValorEmCentesimos(std::string_view campo)
{
    if (campo.empty())
        return 0;
    return NumeroDoCampo(campo) / 100;
}
