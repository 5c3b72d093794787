#pragma once

#include "conversao/Normalizadores.h"

#include <cstddef>
#include <string>
#include <string_view>

// Small text rules the writers' setters are made of. Texts are CP1252 bytes.

/// The text without any `removido` character, the others closing up.
inline std::string semCaractere(std::string_view valor, char removido)
{
    std::string saida;
    saida.reserve(valor.size());
    for (char c : valor)
        if (c != removido)
            saida += c;
    return saida;
}

/// The first `quantos` characters; a shorter text stays whole.
inline std::string primeiros(std::string texto, std::size_t quantos)
{
    if (texto.size() > quantos)
        texto.resize(quantos);
    return texto;
}

/// The text without blanks and control characters at its ends.
inline std::string aparado(std::string_view texto) { return std::string(Apara(texto)); }
