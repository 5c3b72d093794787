/*
 * The tests feed textoDaExibicaoDeErro a list of texts and check the text that comes back for
 * display. A full stop is added after a letter, a digit or a colon. A text already ending in ".",
 * "!", ")", "-" or CR is returned unchanged, and so is the empty text.
 */
#include "importacao/ExibicaoErro.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* texto;
    const char* exibido;
};

// Lets gtest print a parameter as its text in failure messages.
void PrintTo(const Caso& caso, std::ostream* saida) { *saida << '"' << caso.texto << '"'; }

class ExibicaoErroTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ExibicaoErroTest, AppendsAFullStopOnlyAfterACharacterThatComesAfterIt)
{
    EXPECT_EQ(textoDaExibicaoDeErro(GetParam().texto), GetParam().exibido);
}

INSTANTIATE_TEST_SUITE_P(Textos, ExibicaoErroTest,
                         ::testing::Values(Caso{"arquivo inexistente", "arquivo inexistente."},
                                           Caso{"linha 12", "linha 12."}, Caso{"motivo:", "motivo:."},
                                           Caso{"Transação", "Transação."}, Caso{"já tem ponto.", "já tem ponto."},
                                           Caso{"Concluída!", "Concluída!"}, Caso{"(fim)", "(fim)"},
                                           Caso{"valor -", "valor -"}, Caso{"termina em CR\r", "termina em CR\r"},
                                           Caso{"", ""}));

}  // namespace
