/*
 * Implements the Operador interface for the console. Each box becomes one "title: text" line on
 * the stream. Progress, the status text plus a 30-cell gauge, stays on a single line that is
 * redrawn in place with carriage returns. Every box erases the progress line before it is written
 * and redraws it afterwards, so messages never mix with the gauge; larguraDesenhada_ records how
 * much there is to erase.
 */
#include "OperadorConsole.h"

#include "importacao/ExibicaoErro.h"

#include <utility>

namespace {

/// A box's text with its CR and CR LF line breaks made LF.
std::string comQuebrasDeLinha(const std::string& texto)
{
    std::string linhas;
    linhas.reserve(texto.size());
    // "a\r\nb" and "a\rb" both become "a\nb": a CR before an LF is dropped, and a lone CR becomes
    // LF.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r')
            linhas += texto[i];
        else if (i + 1 >= texto.size() || texto[i + 1] != '\n')
            linhas += '\n';
    }
    return linhas;
}

// An empty text also counts as blank.
bool emBranco(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

}  // namespace

OperadorConsole::OperadorConsole(std::string tituloPrograma, std::ostream& saida, bool progresso)
    : titulo_(std::move(tituloPrograma)), saida_(saida), progresso_(progresso)
{
}

// Erasing here keeps the program's end from leaving a half-drawn gauge on the terminal.
OperadorConsole::~OperadorConsole() { apagaProgresso(); }

void OperadorConsole::alerta(const std::string& texto) { caixa("Alerta", texto); }
void OperadorConsole::erro(const std::string& texto) { caixa("Erro", texto); }
void OperadorConsole::informacao(const std::string& texto) { caixa("Informação", texto); }
void OperadorConsole::mensagem(const std::string& texto) { caixa(titulo_, texto); }
void OperadorConsole::erroPadrao(const std::string& texto) { caixa(titulo_, textoDaExibicaoDeErro(texto)); }

void OperadorConsole::caixa(const std::string& titulo, const std::string& texto)
{
    apagaProgresso();
    saida_ << titulo << ": " << comQuebrasDeLinha(texto) << '\n' << std::flush;
    // The line comes back below the box, as the window keeps showing it.
    desenhaProgresso(true);
}

void OperadorConsole::barraMaximo(int maximo)
{
    maximo_ = maximo;
    desenhaProgresso(true);
}

void OperadorConsole::barraPosicao(int posicao)
{
    posicao_ = posicao;
    desenhaProgresso(true);
}

void OperadorConsole::barraAvanca()
{
    ++posicao_;
    // Advancing passes false, so a step that does not change the percentage draws nothing.
    desenhaProgresso(false);
}

void OperadorConsole::status(const std::string& texto)
{
    status_ = texto;
    desenhaProgresso(true);
}

void OperadorConsole::processaMensagens() { saida_.flush(); }

void OperadorConsole::desenhaProgresso(bool sempre)
{
    if (!progresso_)
        return;
    // The product is taken in long long so that 100 × posicao_ does not overflow int; 50 of 200
    // gives 25. With no maximum the percentage is 0 and no gauge is drawn.
    const int percentual = maximo_ > 0 ? static_cast<int>(100LL * posicao_ / maximo_) : 0;
    // Redrawn when the percentage moves, not on every line.
    if (!sempre && percentual == ultimoPercentual_)
        return;
    ultimoPercentual_ = percentual;
    std::string linha = emBranco(status_) ? std::string() : status_;
    if (maximo_ > 0) {
        constexpr int largura = 30;
        // The cell count is truncated: 25% gives 25 × 30 / 100 = 7 cells.
        const int cheios = percentual * largura / 100;
        linha += (linha.empty() ? "" : " ") + std::string("[") + std::string(static_cast<std::size_t>(cheios), '#') +
                 std::string(static_cast<std::size_t>(largura - cheios), ' ') + "] " + std::to_string(percentual) +
                 "% (" + std::to_string(posicao_) + "/" + std::to_string(maximo_) + ")";
    }
    // The old line is erased before the new one is drawn, so a shorter line leaves no stray
    // characters. With nothing to draw, the width stays 0.
    apagaProgresso();
    if (linha.empty())
        return;
    saida_ << linha << std::flush;
    larguraDesenhada_ = linha.size();
}

void OperadorConsole::apagaProgresso()
{
    if (larguraDesenhada_ == 0)
        return;
    // The CR, the spaces and the second CR blank the old line and leave the cursor at its start.
    // The width is counted in bytes.
    saida_ << '\r' << std::string(larguraDesenhada_, ' ') << '\r';
    larguraDesenhada_ = 0;
}
