/*
 * Answers the console program's questions about the terminal on two platforms: whether standard
 * error and standard input are terminals, and how to read a password line with echo off. On
 * Windows, the console's echo flag is cleared and restored around the read. On POSIX, the termios
 * ECHO flag is cleared and restored, and a SIGINT handler puts the saved settings back before the
 * interrupt ends the process.
 */
#include "Terminal.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32

#include <io.h>
#include <windows.h>

bool erroEhTerminal() { return _isatty(_fileno(stderr)) != 0; }
bool entradaEhTerminal() { return _isatty(_fileno(stdin)) != 0; }

std::string leSenhaSemEco(const std::string& pergunta)
{
    std::cerr << pergunta << std::flush;
    HANDLE entrada = GetStdHandle(STD_INPUT_HANDLE);
    DWORD modo = 0;
    // GetConsoleMode fails when input is redirected from a file or pipe; the mode is then left
    // alone and the line is read plainly.
    const bool console = GetConsoleMode(entrada, &modo) != 0;
    if (console)
        SetConsoleMode(entrada, modo & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::string senha;
    std::getline(std::cin, senha);
    if (console)
        SetConsoleMode(entrada, modo);
    std::cerr << '\n';
    // A trailing CR is removed.
    if (!senha.empty() && senha.back() == '\r')
        senha.pop_back();
    return senha;
}

#else

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings while the echo is off, so that an interrupt
// (Ctrl-C) does not leave the operator's terminal without echo.
struct termios configuracaoOriginal;
// Set only while echo is off, so the handler restores the settings only when they were changed.
volatile std::sig_atomic_t ecoDesligado = 0;

extern "C" void restauraAoInterromper(int sinal)
{
    if (ecoDesligado)
        tcsetattr(STDIN_FILENO, TCSANOW, &configuracaoOriginal);
    // Restoring the default action and raising the signal again lets the process still end as
    // interrupted by it.
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

}  // namespace

bool erroEhTerminal() { return isatty(STDERR_FILENO) != 0; }
bool entradaEhTerminal() { return isatty(STDIN_FILENO) != 0; }

std::string leSenhaSemEco(const std::string& pergunta)
{
    std::cerr << pergunta << std::flush;
    // tcgetattr fails when standard input is not a terminal; the line is then read without
    // touching any settings.
    const bool terminal = tcgetattr(STDIN_FILENO, &configuracaoOriginal) == 0;
    void (*anterior)(int) = SIG_DFL;
    if (terminal) {
        termios semEco = configuracaoOriginal;
        semEco.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // The previous handler is kept so that it can be put back after the read.
        anterior = std::signal(SIGINT, restauraAoInterromper);
        ecoDesligado = 1;
        // TCSAFLUSH discards input that was typed but not yet read, so keystrokes made before the
        // prompt do not become part of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &semEco);
    }
    std::string senha;
    std::getline(std::cin, senha);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &configuracaoOriginal);
        ecoDesligado = 0;
        std::signal(SIGINT, anterior);
    }
    // The Enter that ended the line was not echoed either.
    std::cerr << '\n';
    return senha;
}

#endif
