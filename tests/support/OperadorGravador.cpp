/*
 * Records every Operador call as an Evento, without showing anything, so tests can compare the
 * exact sequence a run produced. All nine overrides build an event and pass it to grava, which
 * appends it and then calls the optional aoGravar hook. operator<< prints events readably for
 * failure messages, and doTipo filters the recording by type.
 */
#include "OperadorGravador.h"

#include <algorithm>

namespace {

const char* nomeDoTipo(Evento::Tipo tipo)
{
    switch (tipo) {
    case Evento::Tipo::Alerta: return "alerta";
    case Evento::Tipo::Erro: return "erro";
    case Evento::Tipo::Informacao: return "informacao";
    case Evento::Tipo::Mensagem: return "mensagem";
    case Evento::Tipo::BarraMaximo: return "barraMaximo";
    case Evento::Tipo::BarraPosicao: return "barraPosicao";
    case Evento::Tipo::BarraAvanca: return "barraAvanca";
    case Evento::Tipo::Status: return "status";
    case Evento::Tipo::Processa: return "processa";
    }
    // Reached only by a Tipo value outside the listed enumerators.
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& saida, const Evento& evento)
{
    saida << nomeDoTipo(evento.tipo) << '(';
    // Gauge values print as numbers, for example barraMaximo(10). BarraAvanca and Processa print
    // empty parentheses, and text events are quoted.
    switch (evento.tipo) {
    case Evento::Tipo::BarraMaximo:
    case Evento::Tipo::BarraPosicao:
        saida << evento.valor;
        break;
    case Evento::Tipo::BarraAvanca:
    case Evento::Tipo::Processa:
        break;
    default: {
        // CR shown visibly, since the run's messages use it as their line break.
        std::string texto = evento.texto;
        // Stepping by 2 skips the two-character replacement, so "a\rb" becomes "a\\rb" and the
        // search resumes past it.
        for (std::size_t i = 0; (i = texto.find('\r', i)) != std::string::npos; i += 2)
            texto.replace(i, 1, "\\r");
        saida << '"' << texto << '"';
    }
    }
    return saida << ')';
}

void OperadorGravador::grava(Evento evento)
{
    // The event is stored before the hook runs, so the hook already sees it in eventos(), and it
    // stays recorded even if the hook throws.
    eventos_.push_back(evento);
    if (aoGravar)
        aoGravar(evento);
}

void OperadorGravador::alerta(const std::string& texto) { grava(Evento::alerta(texto)); }
void OperadorGravador::erro(const std::string& texto) { grava(Evento::erro(texto)); }
void OperadorGravador::informacao(const std::string& texto) { grava(Evento::informacao(texto)); }
void OperadorGravador::mensagem(const std::string& texto) { grava(Evento::mensagem(texto)); }
void OperadorGravador::barraMaximo(int maximo) { grava(Evento::barraMaximo(maximo)); }
void OperadorGravador::barraPosicao(int posicao) { grava(Evento::barraPosicao(posicao)); }
void OperadorGravador::barraAvanca() { grava(Evento::barraAvanca()); }
void OperadorGravador::status(const std::string& texto) { grava(Evento::status(texto)); }
void OperadorGravador::processaMensagens() { grava(Evento::processa()); }

std::vector<Evento> OperadorGravador::doTipo(Evento::Tipo tipo) const
{
    std::vector<Evento> escolhidos;
    // Matching events are copied in their recorded order.
    std::copy_if(eventos_.begin(), eventos_.end(), std::back_inserter(escolhidos),
                 [tipo](const Evento& evento) { return evento.tipo == tipo; });
    return escolhidos;
}
