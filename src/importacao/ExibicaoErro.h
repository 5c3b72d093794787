#pragma once

#include <string>
#include <string_view>

/// The text that the default error display shows for an error that ended an
/// operator's action: the error's own text, with a "." appended when its last
/// character comes after "." in character order (a letter, a digit, a colon,
/// or any character beyond ASCII).
inline std::string textoDaExibicaoDeErro(std::string_view texto)
{
    std::string exibido(texto);
    if (!exibido.empty() && static_cast<unsigned char>(exibido.back()) > static_cast<unsigned char>('.'))
        exibido += '.';
    return exibido;
}
