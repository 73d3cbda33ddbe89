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
    return local_seconds(instant.time_since_epoch() + m_offsetAt(instant));
}

sys_seconds LocalZone::instantOf(local_seconds time) const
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
        (localOf(middle) < time ? low : high) = middle;
    }
    return high;
}
