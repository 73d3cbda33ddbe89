#pragma once

#include <cstdint>

// A moment of the local clock, as the log writes it, and the same moment in
// seconds since 1970-01-01 00:00 UTC, which measures the time between two
// moments whatever summer time or a change of zone did to the local clock.
struct LocalTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t secondsSinceEpoch = 0;
    bool operator==(const LocalTime &) const = default;
};
