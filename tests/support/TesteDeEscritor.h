#pragma once

#include "BancoTeste.h"

#include "conversao/FormatoRegional.h"
#include "conversao/Hoje.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

/// One case of a writer's text setter: `entrada` given to `setter` must leave
/// `esperado` in the field `membro` (named `campo` in the failure message).
template <typename Escritor>
struct CasoSetterDe {
    const char* campo;
    void (Escritor::*setter)(std::string_view);
    std::string Escritor::Registro::*membro;
    std::string entrada;
    std::string esperado;
};

/// Runs every case on the writer, each one traced with its field and input.
template <typename Escritor, std::size_t N>
void verificaSetters(Escritor& escritor, const CasoSetterDe<Escritor> (&casos)[N])
{
    for (const CasoSetterDe<Escritor>& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " <- " + testing::PrintToString(caso.entrada));
        (escritor.*caso.setter)(caso.entrada);
        EXPECT_EQ(escritor.Campos().*caso.membro, caso.esperado);
    }
}

/// Today in the given pattern ("dd.mm.yyyy", say), as the writers date a row.
inline std::string hojeNoPadrao(const char* padrao)
{
    const DiaLocal dia = Hoje().value();
    return FormataDataNoPadrao(padrao, dia.ano, dia.mes, dia.dia);
}
