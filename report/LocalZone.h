#pragma once

#include <chrono>
#include <optional>

// The rules of a local clock: the instant a local date and time stands for,
// and the local time of an instant. A log holds local times; a run's length
// is real seconds, so a report places runs by instants.
class LocalZone
{
public:
    using OffsetAt = std::chrono::seconds (*)(std::chrono::sys_seconds);

    // The system's time zone.
    LocalZone();
    // A zone whose clock is offsetAt(instant) ahead of UTC.
    explicit LocalZone(OffsetAt offsetAt);

    std::chrono::local_seconds localOf(std::chrono::sys_seconds instant) const;

    // The first instant at which the clock reads time or later. Of a time the
    // clock reads twice (the hour repeated when summer time ends) that is the
    // first, in summer time; of a time it skips (the hour lost when summer
    // time begins) it is the moment of the skip: 02:30 on a night the clock
    // goes from 02:00 to 03:00 is 03:00. So each local day begins at the
    // first instant of its date.
    std::chrono::sys_seconds instantOf(std::chrono::local_seconds time) const;

private:
    // A local day from its first instant to the next day's, and its offset
    // when the clock kept one through it.
    struct Day
    {
        std::chrono::local_days date;
        std::chrono::sys_seconds start, end;
        std::optional<std::chrono::seconds> offset;
    };

    std::chrono::sys_seconds searchInstantOf(std::chrono::local_seconds time) const;
    const Day &dayOf(std::chrono::local_days date) const;

    OffsetAt m_offsetAt;
    // The day last asked about: the system's zone is slow to ask, and a log's
    // lines come a dozen to a day, in order.
    mutable std::optional<Day> m_day;
};
