/*
 * Gives today's local date, caching the last result per thread and converting the clock's reading
 * to a calendar day only when the second differs from the previous call's.
 */
#include "conversao/Hoje.h"

#include <ctime>

std::optional<DiaLocal> Hoje()
{
    thread_local std::time_t lido = -1;
    thread_local std::optional<DiaLocal> dia;
    const std::time_t agora = std::time(nullptr);
    if (agora != lido) {
        std::tm local{};
#ifdef _WIN32
        const bool convertido = localtime_s(&local, &agora) == 0;
#else
        const bool convertido = localtime_r(&agora, &local) != nullptr;
#endif
        // tm_year counts from 1900 and tm_mon from 0, so both are shifted.
        if (convertido)
            dia = DiaLocal{local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                           static_cast<unsigned>(local.tm_mday)};
        else
            dia.reset();
        lido = agora;
    }
    return dia;
}
