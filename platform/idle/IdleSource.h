#pragma once

#include <cstdint>
#include <optional>

// Whole seconds since the user's last input anywhere on the desktop. A source
// that cannot tell reports 0, so a run is never stopped on a guess.
class IdleSource
{
public:
    virtual ~IdleSource() = default;
    virtual std::uint32_t idleSeconds() = 0;
};

// The idle seconds from a millisecond tick count and the tick of the last
// input, both 32-bit counters that wrap every 49.7 days: correct across the
// wrap as long as the idle time itself is shorter than that.
std::uint32_t idleSecondsFromTicks(std::uint32_t tickNow, std::uint32_t lastInputTick);

// The unit a compositor's answer to "how long idle" comes in.
enum class IdleUnit
{
    Milliseconds,
    Seconds
};

// The idle seconds in a compositor's answer: its number read in its unit and
// capped at the largest count, or 0 when the answer held no number (an error
// reply, a service that went away).
std::uint32_t idleSecondsFromAnswer(std::optional<std::uint64_t> value, IdleUnit unit);
