#pragma once

#include "conversao/Normalizadores.h" // ZerosEsquerda, which the readers also use on fields

#include <string>
#include <string_view>

/// Tidies the blanks of a field: trims bytes 0 to 32 at both ends and shrinks
/// every run of two or more spaces inside to one space, dropping as well the
/// bytes 0 to 32 that follow such a run up to the next visible character.
/// A single space, and control characters not after a double space, stay.
std::string TiraEspacos(std::string_view texto);

/// The field of `largura` characters starting at the 1-based column `inicio`
/// of a line: empty when it starts beyond the end of the line, and only the
/// characters that are there when it runs past it. A start before column 1
/// counts from column 1; a width of 0 or less gives empty text.
std::string_view Campo(std::string_view linha, int inicio, int largura);
