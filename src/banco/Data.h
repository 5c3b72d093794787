#pragma once

/// A calendar date as bound to a DATE (or TIMESTAMP, at midnight) parameter.
struct Data {
    int ano = 1900;
    int mes = 1;
    int dia = 1;

    friend bool operator==(const Data&, const Data&) = default;
};
