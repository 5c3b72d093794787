#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class Operador;

/// One kind's line reader, as the common frame of a run drives it.
///
/// The reader creates its objects over the connection (its writer or writers
/// and one TConversao for lookups) in its constructor, in the order the kind
/// requires, and releases them in its destructor. The frame counts the lines,
/// calls `trataLinha` for each, and commits; on a failure it calls
/// `mostraRegistro` before rolling back.
class LeitorLinhas {
public:
    virtual ~LeitorLinhas() = default;

    /// Called after the counting pass with the number of lines, before the
    /// first line is converted. A reader that cannot convert that many lines
    /// throws here.
    virtual void verificaTotal(std::size_t /*linhas*/) {}

    /// The kind's steps for one line of the export: fields cut from it and
    /// cleaned, lookups, and the writers' `Grava`.
    virtual void trataLinha(std::string_view linha) = 0;

    /// What the operator sees first when the run fails: the failing record's
    /// key in a plain box (nothing, for inventory counts).
    virtual void mostraRegistro(Operador& operador) = 0;

    /// The text of the information box shown when the run succeeds.
    virtual std::string textoSucesso() const = 0;
};
