#pragma once

#include "Data.h"

#include <optional>
#include <string_view>

/// How a text bound to a date parameter reads on the client.
struct LeituraData {
    /// The text has the day-first shape D/M/YYYY or D.M.YYYY (one or two
    /// digits for day and month, blanks around allowed).
    bool diaPrimeiro = false;
    /// The date, when the shape is day first and the day exists.
    std::optional<Data> data;
};

LeituraData leDataDiaPrimeiro(std::string_view texto);
