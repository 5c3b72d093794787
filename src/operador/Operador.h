#pragma once

#include <string>

/// What a run shows to the operator and where it yields to the window system.
/// The window implements it with Qt widgets, the console program with stderr,
/// the tests with a recorder. Every text is UTF-8; data values taken from an
/// export or from the database are converted with cp1252ParaUtf8 first.
class Operador {
public:
    virtual ~Operador() = default;

    /// Warning box titled "Alerta", one "OK" button.
    virtual void alerta(const std::string& texto) = 0;
    /// Error box titled "Erro", one "OK" button.
    virtual void erro(const std::string& texto) = 0;
    /// Information box titled "Informação", one "OK" button.
    virtual void informacao(const std::string& texto) = 0;
    /// Plain box with the program's title and one "OK" button.
    virtual void mensagem(const std::string& texto) = 0;

    /// Progress gauge `Barra`: its maximum, its position, one step forward
    /// (repainted at once, without yielding to the message loop).
    virtual void barraMaximo(int maximo) = 0;
    virtual void barraPosicao(int posicao) = 0;
    virtual void barraAvanca() = 0;

    /// Status label `lblAguade`.
    virtual void status(const std::string& texto) = 0;

    /// Lets the window system handle every message waiting in its queue.
    virtual void processaMensagens() = 0;
};
