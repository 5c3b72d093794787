#pragma once

#include "importacao/Conversor.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class Conexao;
class Operador;

/// One kind of export as the benchmark measures it. Each kind registers
/// itself from its own file with REGISTRA_TIPO_BENCH.
struct TipoBench {
    /// The name given to --tipo, as the console program spells the kind.
    std::string nome;
    TipoConversao tipo;
    /// Writes a synthetic export of `linhas` lines (CP1252, CR LF) with a
    /// realistic variety of values.
    std::function<void(std::ostream& saida, std::size_t linhas)> geraExport;
    /// The floor: runs only the kind's prepared insert(s), once per line, with
    /// values already in memory, in one transaction that it starts and commits.
    std::function<void(Conexao& banco, std::size_t linhas)> piso;
    /// Optional: fills the fresh database at `caminhoBanco` before both the
    /// real run and the floor (the inventory needs its products converted
    /// first). Not timed.
    std::function<void(const std::string& caminhoBanco, std::size_t linhas)> prepara;
    /// The most lines the kind converts; a longer run is measured at this many.
    std::size_t maximoLinhas = SIZE_MAX;
};

std::vector<TipoBench>& tiposBench();

struct RegistroTipoBench {
    explicit RegistroTipoBench(TipoBench tipo) { tiposBench().push_back(std::move(tipo)); }
};

#define REGISTRA_TIPO_BENCH_JUNTA2(a, b) a##b
#define REGISTRA_TIPO_BENCH_JUNTA(a, b) REGISTRA_TIPO_BENCH_JUNTA2(a, b)
#define REGISTRA_TIPO_BENCH(...) \
    static const RegistroTipoBench REGISTRA_TIPO_BENCH_JUNTA(registroTipoBench, __LINE__){TipoBench __VA_ARGS__}
