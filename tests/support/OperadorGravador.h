#pragma once

#include "operador/Operador.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/// One thing a run showed to the operator, in the order it happened.
struct Evento {
    enum class Tipo { Alerta, Erro, Informacao, Mensagem, BarraMaximo, BarraPosicao, BarraAvanca, Status, Processa };

    Tipo tipo;
    std::string texto; ///< The box's or the label's text; empty for the gauge and Processa.
    int valor = 0;     ///< The gauge's maximum or position; 0 otherwise.

    static Evento alerta(std::string texto) { return {Tipo::Alerta, std::move(texto), 0}; }
    static Evento erro(std::string texto) { return {Tipo::Erro, std::move(texto), 0}; }
    static Evento informacao(std::string texto) { return {Tipo::Informacao, std::move(texto), 0}; }
    static Evento mensagem(std::string texto) { return {Tipo::Mensagem, std::move(texto), 0}; }
    static Evento barraMaximo(int maximo) { return {Tipo::BarraMaximo, {}, maximo}; }
    static Evento barraPosicao(int posicao) { return {Tipo::BarraPosicao, {}, posicao}; }
    static Evento barraAvanca() { return {Tipo::BarraAvanca, {}, 0}; }
    static Evento status(std::string texto) { return {Tipo::Status, std::move(texto), 0}; }
    static Evento processa() { return {Tipo::Processa, {}, 0}; }

    bool operator==(const Evento&) const = default;
};

/// Readable form of an event for test failure messages, e.g. `erro("...")`.
std::ostream& operator<<(std::ostream& saida, const Evento& evento);

/// An operator that shows nothing and records every call as an Evento, so
/// that a test compares the whole sequence a run produced. Boxes return at
/// once, as if "OK" had been pressed.
class OperadorGravador : public Operador {
public:
    void alerta(const std::string& texto) override;
    void erro(const std::string& texto) override;
    void informacao(const std::string& texto) override;
    void mensagem(const std::string& texto) override;
    void barraMaximo(int maximo) override;
    void barraPosicao(int posicao) override;
    void barraAvanca() override;
    void status(const std::string& texto) override;
    void processaMensagens() override;

    const std::vector<Evento>& eventos() const { return eventos_; }
    void limpa() { eventos_.clear(); }

    /// The events of one type only, in order.
    std::vector<Evento> doTipo(Evento::Tipo tipo) const;

    /// Called after each event is recorded, while the run is still inside the
    /// call: lets a test look at the database at that exact moment, or make
    /// the call fail by throwing.
    std::function<void(const Evento&)> aoGravar;

private:
    void grava(Evento evento);

    std::vector<Evento> eventos_;
};
