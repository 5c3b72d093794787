#pragma once

#include <string>

// The few things the console program asks of the terminal. Kept apart, with
// one branch for Windows consoles and one for POSIX terminals.

/// Whether standard error is a terminal: the progress line is drawn only there.
bool erroEhTerminal();

/// Whether standard input is a terminal, where the password may be asked.
bool entradaEhTerminal();

/// Writes `pergunta` to standard error and reads one line from standard input
/// without showing what is typed. The line break is not part of the answer.
std::string leSenhaSemEco(const std::string& pergunta);
