/*
 * Turns a count of seconds into clock text, with one shared split and two layouts.
 */
#include "TimeFormat.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct ClockFields
{
    long long hours;
    long long minutes;
    long long seconds;
};

// Truncating division toward zero, as C++ integer division does.
ClockFields splitSeconds(long long s)
{
    const long long hours = s / 3600;
    const long long minutes = (s - hours * 3600) / 60;
    return {hours, minutes, s - hours * 3600 - minutes * 60};
}

} // namespace

std::string elapsedTimeText(std::int32_t seconds)
{
    // Widened first, since the magnitude of the lowest 32-bit value does not fit in 32 bits. 3907
    // splits into 1, 5 and 7, shown as "1:05:07".
    const ClockFields f = splitSeconds(std::llabs(static_cast<long long>(seconds)));
    char text[40];
    if (f.hours == 0)
        std::snprintf(text, sizeof text, "%.2lld:%.2lld", f.minutes, f.seconds);
    else
        std::snprintf(text, sizeof text, "%lld:%.2lld:%.2lld", f.hours, f.minutes, f.seconds);
    return text;
}

std::string totalTimeText(std::int32_t seconds)
{
    const ClockFields f = splitSeconds(seconds);
    char text[40];
    // A precision of 2 pads the digits without counting the sign, so -1 prints as "-01".
    std::snprintf(text, sizeof text, "%.2lld:%.2lld:%.2lld", f.hours, f.minutes, f.seconds);
    return text;
}
