#include "importacao/CamposTexto.h"

namespace {

bool ehBrancoOuControle(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string TiraEspacos(std::string_view texto)
{
    const std::string_view aparado = Apara(texto);
    std::string saida;
    saida.reserve(aparado.size());
    const std::size_t tamanho = aparado.size();
    std::size_t i = 0;
    while (i < tamanho) {
        const char c = aparado[i];
        saida += c;
        ++i;
        // A double space keeps its first space; the rest of the run, and any
        // control characters right after it, go. The text is trimmed, so a
        // visible character always ends the run.
        if (c == ' ' && i < tamanho && aparado[i] == ' ')
            while (ehBrancoOuControle(aparado[i]))
                ++i;
    }
    return saida;
}

std::string_view Campo(std::string_view linha, int inicio, int largura)
{
    if (largura <= 0)
        return {};
    const std::size_t desde = inicio > 1 ? static_cast<std::size_t>(inicio) - 1 : 0;
    if (desde >= linha.size())
        return {};
    return linha.substr(desde, static_cast<std::size_t>(largura));
}
