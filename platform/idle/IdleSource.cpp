/*
 * Converts raw idle readings to whole seconds, rounding down: 2999 ms gives 2.
 */
#include "IdleSource.h"

#include <limits>

// Across the wrap, a last input at 4294966796 and a current tick of 500 are 1000 ms apart, which
// gives 1.
std::uint32_t idleSecondsFromTicks(std::uint32_t tickNow, std::uint32_t lastInputTick)
{
    // Unsigned subtraction is modulo 2^32, which is what makes the wrap harmless.
    return static_cast<std::uint32_t>(tickNow - lastInputTick) / 1000u;
}

std::uint32_t idleSecondsFromAnswer(std::optional<std::uint64_t> value, IdleUnit unit)
{
    if (!value)
        return 0;
    const std::uint64_t seconds = unit == IdleUnit::Milliseconds ? *value / 1000u : *value;
    constexpr std::uint64_t most = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(seconds > most ? most : seconds);
}
