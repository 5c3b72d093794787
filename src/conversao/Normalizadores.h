#pragma once

#include <string>
#include <string_view>

// Rules that turn values of the export into the forms the target database
// expects. Texts are single-byte CP1252 strings; none of these functions
// fails: bad input gives a defined result.

/// Removes from both ends every byte 0 to 32 (the space and the control
/// characters); bytes from 0x80 up are kept.
std::string_view Apara(std::string_view texto);

/// Upper-cases the letters a to z only; accented letters stay as they are.
std::string Maiusculas(std::string_view texto);

/// Puts "0" in front of the text until it has `largura` characters. A text of
/// that width or longer, or a width of 0 or less, leaves it unchanged; nothing
/// is trimmed or cut.
std::string ZerosEsquerda(std::string_view texto, int largura);

/// A state registration or similar number as digits only. "ISENTO" (any case,
/// blanks around allowed) is kept upper-cased with its blanks; any other text
/// holding "ISEN" gives empty text.
std::string LimpaInscricao(std::string_view texto);

/// A date of the export in the form the writers bind:
/// empty text or "  -   -" gives today in the program's short date format;
/// a text with "/" has them replaced by "."; else one with "-" the same;
/// a text with "." is kept; otherwise the text is read as a regional number
/// of days from 30/12/1899 and written as DD/MM/YYYY, or gives empty text when
/// it is no number or lies outside 01/01/0100 to 31/12/9999.
std::string FormataData(std::string_view texto);

/// Removes every "(", ")", "-", ".", "/" and "'" from a phone or document
/// number and then trims it; a text without any of them comes back untouched.
std::string LimpaNumero(std::string_view texto);
