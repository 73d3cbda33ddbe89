#pragma once

#include "LocalZone.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

// A local date and time as the command line gives it; without a date, one of
// today.
struct LocalMoment
{
    std::optional<std::chrono::year_month_day> date;
    std::chrono::seconds timeOfDay{0};
    bool operator==(const LocalMoment &) const = default;
};

// A duration in seconds: "1:30" (hours and minutes), "1:30:00", "90m", "2h"
// or "5400", each with a leading "-" to take time back. Nothing for any other
// text, or for one beyond the 32-bit range of seconds.
std::optional<std::int32_t> durationArgument(std::string_view text);

// "2026-12-30 17:30", "2026-12-30 17:30:00", or "17:30" and "17:30:00" for
// today: a valid date, hours 0 to 23, minutes and seconds of two digits.
std::optional<LocalMoment> momentArgument(std::string_view text);
// Whether the text is a date "2026-12-30" alone, to which the next argument
// gives its time.
bool isDateArgument(std::string_view text);

// The local time the moment stands for, the date of a moment without one being today.
std::chrono::local_seconds localTimeOf(const LocalMoment &moment, std::chrono::local_days today);
// The instant of that local time in the zone: of a time the clock reads
// twice, the earlier, as a report reads the log.
std::chrono::sys_seconds instantOf(const LocalMoment &moment, std::chrono::local_days today,
                                   const LocalZone &zone);
