#pragma once

#include <string>
#include <string_view>
#include <vector>

/// SQL text with its `:NAME` parameters turned into the `?` markers that the
/// server understands, and the name found at each marker (upper-cased, since
/// parameter names are not case-sensitive). Text inside quotes or comments is
/// left alone.
struct SqlComParametros {
    std::string texto;
    std::vector<std::string> nomes;
    std::vector<std::string> grafias;  // each name as the SQL text spells it
};

SqlComParametros traduzParametros(std::string_view sql);

/// Upper-cases the letters a to z only.
inline char maiusculaAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string maiusculasAscii(std::string_view texto);
