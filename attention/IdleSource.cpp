#include "IdleSource.h"

std::uint32_t idleSecondsFromTicks(std::uint32_t tickNow, std::uint32_t lastInputTick)
{
    // Unsigned subtraction is modulo 2^32, which is what makes the wrap harmless.
    return static_cast<std::uint32_t>(tickNow - lastInputTick) / 1000u;
}
