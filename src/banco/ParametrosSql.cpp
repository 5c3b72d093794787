#include "ParametrosSql.h"

namespace {

bool iniciaNome(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool continuaNome(char c)
{
    // After the first character, a name may also hold digits and '$'; the name ends at the first
    // other character.
    return iniciaNome(c) || (c >= '0' && c <= '9') || c == '$';
}

/// Copies a quoted literal or identifier (doubled quotes inside it included)
/// and returns the position after it.
std::size_t copiaCitacao(std::string_view sql, std::size_t i, std::string& saida)
{
    const char aspa = sql[i];
    saida.push_back(sql[i++]);
    while (i < sql.size()) {
        saida.push_back(sql[i]);
        // A doubled quote stands for the quote itself and keeps the literal open, so 'it''s' is
        // copied whole. A literal that is never closed is copied to the end of the text.
        if (sql[i++] == aspa) {
            if (i < sql.size() && sql[i] == aspa) {
                saida.push_back(sql[i++]);
                continue;
            }
            break;
        }
    }
    return i;
}

}  // namespace

std::string maiusculasAscii(std::string_view texto)
{
    std::string saida(texto);
    for (char& c : saida)
        c = maiusculaAscii(c);
    return saida;
}

SqlComParametros traduzParametros(std::string_view sql)
{
    SqlComParametros resultado;
    std::string& saida = resultado.texto;
    saida.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            i = copiaCitacao(sql, i, saida);
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // The comment stops before the newline; the newline itself is copied later by the
            // plain-character branch.
            const std::size_t fim = sql.find('\n', i);
            const std::size_t ate = fim == std::string_view::npos ? sql.size() : fim;
            saida.append(sql.substr(i, ate - i));
            i = ate;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const std::size_t fim = sql.find("*/", i + 2);
            const std::size_t ate = fim == std::string_view::npos ? sql.size() : fim + 2;
            saida.append(sql.substr(i, ate - i));
            i = ate;
        } else if (c == ':' && i + 1 < sql.size() && iniciaNome(sql[i + 1])) {
            std::size_t fim = i + 1;
            while (fim < sql.size() && continuaNome(sql[fim]))
                ++fim;
            resultado.grafias.emplace_back(sql.substr(i + 1, fim - i - 1));
            // For example, ":Cod_1" gives the spelling "Cod_1" and the name "COD_1".
            resultado.nomes.push_back(maiusculasAscii(resultado.grafias.back()));
            saida.push_back('?');
            i = fim;
        } else {
            saida.push_back(c);
            ++i;
        }
    }
    return resultado;
}
