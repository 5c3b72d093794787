#pragma once

#include "operador/Operador.h"

#include <ostream>
#include <string>

/// The operator of the console program: every box the window would show is
/// written to `saida` (standard error) as its title, ": " and its text, the
/// CRs of the text becoming line breaks. When `progresso` is on (standard error
/// is a terminal) the status text and the gauge are drawn on one line that is
/// rewritten in place.
class OperadorConsole final : public Operador {
public:
    OperadorConsole(std::string tituloPrograma, std::ostream& saida, bool progresso);
    /// Takes the progress line off the terminal.
    ~OperadorConsole() override;
    OperadorConsole(const OperadorConsole&) = delete;
    OperadorConsole& operator=(const OperadorConsole&) = delete;

    void alerta(const std::string& texto) override;
    void erro(const std::string& texto) override;
    void informacao(const std::string& texto) override;
    void mensagem(const std::string& texto) override;
    void barraMaximo(int maximo) override;
    void barraPosicao(int posicao) override;
    void barraAvanca() override;
    void status(const std::string& texto) override;
    void processaMensagens() override;

    /// The default error display: the program's title, and the error's text
    /// with its final "." rule.
    void erroPadrao(const std::string& texto);

private:
    void caixa(const std::string& titulo, const std::string& texto);
    void desenhaProgresso(bool sempre);
    void apagaProgresso();

    std::string titulo_;
    std::ostream& saida_;
    bool progresso_;
    std::string status_;
    int maximo_ = 0;
    int posicao_ = 0;
    int ultimoPercentual_ = -1;
    std::size_t larguraDesenhada_ = 0;
};
