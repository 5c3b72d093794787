#pragma once

#include <string_view>

// How the readers read the numbers of a line. Fields arrive cut and tidied
// (TiraEspacos); texts are CP1252 bytes.

/// Reads a field as a number in the regional number format. A field that is
/// no number (empty text included) throws std::runtime_error with the text
/// "'<field>' is not a valid floating point value".
double NumeroDoCampo(std::string_view campo);

/// Amount rule: empty text is 0; any other text holds the amount in
/// hundredths and is read by `NumeroDoCampo`, then divided by 100.
double ValorEmCentesimos(std::string_view campo);
