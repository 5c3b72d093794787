#pragma once

#include "importacao/Conversor.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The command line does not say what the program must do. The message is
/// UTF-8 and tells what is wrong.
class ErroUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the console program was asked to do.
struct Argumentos {
    bool ajuda = false;        ///< Only print the usage.
    std::string banco;         ///< A database file, or host:path through a server.
    TipoConversao tipo = TipoConversao::Produtos;
    std::string usuario = "SYSDBA";
    std::optional<std::string> arquivoSenha;
    std::string exportacao;    ///< The export to convert.
};

/// Reads the arguments that follow the program's name. Throws ErroUso.
Argumentos leArgumentos(const std::vector<std::string>& argumentos);

/// The usage text, for a program called `programa`; ends with a line break.
std::string textoDeUso(const std::string& programa);
