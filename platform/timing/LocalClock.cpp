/*
 * Breaks an instant into local calendar fields by adding the zone's offset to it and splitting the
 * sum at midnight.
 */
#include "LocalClock.h"

#include "UtcOffset.h"

#include <chrono>

LocalTime localNow()
{
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return localTimeAt(now.time_since_epoch().count());
}

LocalTime localTimeAt(std::int64_t secondsSinceEpoch)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds(secondsSinceEpoch)};
    const sys_seconds local = instant + utcOffsetAt(instant);
    // floor rounds towards the past, so a moment before 1970 falls on its own day too, with a time
    // of day that is not negative.
    const sys_days day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
            secondsSinceEpoch};
}

std::chrono::local_days localToday()
{
    // Read once, so that year, month and day come from the same moment even at midnight.
    const LocalTime now = localNow();
    return std::chrono::local_days(std::chrono::year(now.year) / static_cast<unsigned>(now.month) /
                                   static_cast<unsigned>(now.day));
}
