#pragma once

#include "Data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Conexao;

/// A query object over the connection, running in its transaction.
///
/// The SQL text names its parameters as `:NAME` (a name may appear more than
/// once; text inside quotes or comments is not a parameter). Every parameter
/// is bound by name before the statement runs; the values of one execution
/// stay bound for the next until the SQL text changes. Statements already
/// prepared on this query are kept, so a text that comes back is not prepared
/// again.
///
/// Values: text is sent as WIN1252 text (empty text stays empty, never NULL);
/// numbers as numbers; text bound to a DATE or TIMESTAMP parameter is read day
/// first here (DD/MM/YYYY or DD.MM.YYYY) whatever the server's own string
/// rules; text bound to a numeric parameter is converted by the server.
class Consulta final {
public:
    explicit Consulta(Conexao& conexao);
    ~Consulta();
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    /// Sets the SQL text. Closes an open result and clears the bound values
    /// when the text differs from the current one.
    void setSQL(std::string_view texto);
    const std::string& sql() const;

    void setTexto(std::string_view parametro, std::string_view valor);
    void setNumero(std::string_view parametro, double valor);
    void setInteiro(std::string_view parametro, std::int32_t valor);
    void setData(std::string_view parametro, Data valor);
    void setNulo(std::string_view parametro);

    /// Runs a statement that returns rows and places the result on its first row.
    void abre();
    /// True when the open result has no current row.
    bool vazia() const;
    /// Moves to the next row; false at the end.
    bool proxima();
    /// The current row's field, by name (case-insensitive), as text.
    /// NULL reads as empty text.
    std::string campo(std::string_view nome) const;
    /// The current row's field at a 0-based position, as text.
    std::string campoNaPosicao(unsigned posicao) const;
    /// Closes the result, if open. Never throws.
    void fecha() noexcept;
    bool aberta() const;

    /// Runs a statement that returns no rows.
    void executa();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
