#pragma once

// Pieces the generators of synthetic exports share.

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

/// Writes `valor` at the 1-based column `inicio` of a fixed-width line, cut or
/// padded with blanks to `largura`.
inline void poe(std::string& linha, int inicio, int largura, std::string_view valor)
{
    const auto desde = static_cast<std::size_t>(inicio - 1);
    const auto tamanho = static_cast<std::size_t>(largura);
    if (linha.size() < desde + tamanho)
        linha.resize(desde + tamanho, ' ');
    const std::string_view cortado = valor.substr(0, tamanho);
    linha.replace(desde, cortado.size(), cortado);
    linha.replace(desde + cortado.size(), tamanho - cortado.size(), tamanho - cortado.size(), ' ');
}

/// `quantos` random decimal digits.
inline std::string digitos(std::mt19937& sorteio, int quantos)
{
    std::string texto;
    for (int i = 0; i < quantos; ++i)
        texto += static_cast<char>('0' + sorteio() % 10);
    return texto;
}
