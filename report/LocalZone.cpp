#include "LocalZone.h"

#include "UtcOffset.h"

#include <algorithm>

using namespace std::chrono;

namespace {

// No zone's clock is a day or more off UTC, and none changes twice in two
// days: a day either side of a local time brackets its instant.
constexpr seconds Bracket = hours(24);

} // namespace

LocalZone::LocalZone() : m_offsetAt(utcOffsetAt) {}

LocalZone::LocalZone(OffsetAt offsetAt) : m_offsetAt(offsetAt) {}

local_seconds LocalZone::localOf(sys_seconds instant) const
{
    if (m_day && m_day->offset && instant >= m_day->start && instant < m_day->end)
        return local_seconds(instant.time_since_epoch() + *m_day->offset);
    return local_seconds(instant.time_since_epoch() + m_offsetAt(instant));
}

sys_seconds LocalZone::instantOf(local_seconds time) const
{
    const local_days date = floor<days>(time);
    // The midnight that ends the day asked about last: a run's next day.
    if (m_day && time == local_seconds(date) && m_day->date + days(1) == date)
        return m_day->end;
    const Day &day = dayOf(date);
    if (day.offset)
        return sys_seconds((time - *day.offset).time_since_epoch());
    return searchInstantOf(time);
}

const LocalZone::Day &LocalZone::dayOf(local_days date) const
{
    if (m_day && m_day->date == date)
        return *m_day;
    Day day{date, {}, {}, std::nullopt};
    day.start =
        m_day && m_day->date + days(1) == date ? m_day->end : searchInstantOf(local_seconds(date));
    // A day that the clock begins at midnight and ends with the same offset,
    // kept into the next day, keeps that offset through (a clock set back and
    // forward again within a day is none's): each of its times is its
    // instant less the offset.
    const seconds offset = m_offsetAt(day.start);
    const sys_seconds end((local_seconds(date + days(1)) - offset).time_since_epoch());
    if (local_seconds(day.start.time_since_epoch() + offset) == local_seconds(date) &&
        m_offsetAt(end - seconds(1)) == offset && m_offsetAt(end) == offset) {
        day.offset = offset;
        day.end = end;
    } else {
        day.end = searchInstantOf(local_seconds(date + days(1)));
    }
    m_day = day;
    return *m_day;
}

sys_seconds LocalZone::searchInstantOf(local_seconds time) const
{
    const sys_seconds asUtc(time.time_since_epoch());
    const seconds before = m_offsetAt(asUtc - Bracket);
    const seconds after = m_offsetAt(asUtc + Bracket);
    // The larger offset gives the earlier instant; an offset reads the time
    // when the clock had that offset at the instant it gives.
    const seconds larger = std::max(before, after), smaller = std::min(before, after);
    if (m_offsetAt(asUtc - larger) == larger)
        return asUtc - larger;
    if (m_offsetAt(asUtc - smaller) == smaller)
        return asUtc - smaller;
    // A skipped time: the clock went past it between the two readings.
    sys_seconds low = asUtc - larger, high = asUtc - smaller;
    while (high - low > seconds(1)) {
        const sys_seconds middle = low + (high - low) / 2;
        (local_seconds(middle.time_since_epoch() + m_offsetAt(middle)) < time ? low : high) =
            middle;
    }
    return high;
}
