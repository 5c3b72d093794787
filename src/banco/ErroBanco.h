#pragma once

#include <stdexcept>
#include <string>

/// A failure of the database layer. For a statement the server refused,
/// `what()` is the server's own formatted message, unchanged (converted from
/// the connection's WIN1252 to UTF-8), and `codigo()` its first error code.
/// Failures detected by the layer itself (an unknown parameter, a text that is
/// no date) carry code 0 and a Portuguese message.
class ErroBanco : public std::runtime_error {
public:
    explicit ErroBanco(const std::string& mensagem, long codigo = 0)
        : std::runtime_error(mensagem), codigo_(codigo) {}

    long codigo() const noexcept { return codigo_; }

private:
    long codigo_;
};
