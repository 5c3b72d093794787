#pragma once

#include <string>
#include <string_view>

/// Converts single-byte Windows-1252 text (export data, database values and
/// server messages, which arrive in the connection's WIN1252 character set)
/// to UTF-8 for the operator's eyes.
inline std::string cp1252ParaUtf8(std::string_view texto)
{
    // 0x80..0x9F differ from Latin-1; the five undefined bytes map to themselves.
    static constexpr char16_t faixa80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string saida;
    saida.reserve(texto.size() + texto.size() / 4);
    for (unsigned char c : texto) {
        char32_t ponto = c;
        if (c >= 0x80 && c <= 0x9F)
            ponto = faixa80[c - 0x80];
        if (ponto < 0x80) {
            saida.push_back(static_cast<char>(ponto));
        } else if (ponto < 0x800) {
            saida.push_back(static_cast<char>(0xC0 | (ponto >> 6)));
            saida.push_back(static_cast<char>(0x80 | (ponto & 0x3F)));
        } else {
            saida.push_back(static_cast<char>(0xE0 | (ponto >> 12)));
            saida.push_back(static_cast<char>(0x80 | ((ponto >> 6) & 0x3F)));
            saida.push_back(static_cast<char>(0x80 | (ponto & 0x3F)));
        }
    }
    return saida;
}
