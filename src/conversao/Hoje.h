#pragma once

#include <optional>

/// A calendar day of the computer's local time.
struct DiaLocal {
    int ano;
    unsigned mes;
    unsigned dia;
};

/// Today, from the clock, in local time; no value when the clock cannot be
/// read. Cheap enough for every line of a run: the clock is read each call,
/// but the local time is worked out again only when the second has changed
/// (working it out makes the C library look at the time zone file).
std::optional<DiaLocal> Hoje();
