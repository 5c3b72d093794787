#pragma once

// Internal to the database layer: the only header that brings in the Firebird
// client's OO API. Nothing outside src/banco includes it.

#include "ErroBanco.h"

#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <utility>

namespace fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

/// Releases an OO API interface when the owner goes away.
struct Liberador {
    template <typename Interface>
    void operator()(Interface* objeto) const noexcept
    {
        if (!objeto)
            return;
        // Reference-counted interfaces are released; disposable ones disposed.
        if constexpr (requires { objeto->release(); })
            objeto->release();
        else
            objeto->dispose();
    }
};

template <typename Interface>
using Ref = std::unique_ptr<Interface, Liberador>;

/// The server's formatted message for a failed call, as UTF-8.
std::string mensagem(Firebird::IStatus* status);

/// Converts the client's exception into ours, keeping the server's text.
[[noreturn]] void relanca(const Firebird::FbException& erro);

/// Runs one or more OO API calls with a throwing status; a failure leaves as
/// ErroBanco carrying the server's own message.
template <typename Funcao>
decltype(auto) chama(Funcao&& funcao)
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    struct Descarta {
        Firebird::ThrowStatusWrapper& s;
        ~Descarta() { s.dispose(); }
    } descarta{status};
    try {
        return std::forward<Funcao>(funcao)(&status);
    } catch (const Firebird::FbException& erro) {
        relanca(erro);
    }
}

}  // namespace fb
