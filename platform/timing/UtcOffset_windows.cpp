#include "UtcOffset.h"

#include <windows.h>

#include <algorithm>

using namespace std::chrono;

namespace {

// FILETIME counts 100 ns from 1601-01-01 UTC.
constexpr sys_seconds FileTimeEpoch = sys_days(year(1601) / 1 / 1);
// The last instant SYSTEMTIME holds, less a day for the local side.
constexpr sys_seconds LastInstant = sys_days(year(30827) / 12 / 30);
constexpr long long TicksPerSecond = 10'000'000;

long long ticksOf(const SYSTEMTIME &time)
{
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    ULARGE_INTEGER count{};
    count.LowPart = file.dwLowDateTime;
    count.HighPart = file.dwHighDateTime;
    return static_cast<long long>(count.QuadPart);
}

} // namespace

// The zone's rules as the system has them now, for every year.
seconds utcOffsetAt(sys_seconds instant)
{
    const sys_seconds clamped = std::clamp(instant, FileTimeEpoch + days(1), LastInstant);
    ULARGE_INTEGER count{};
    count.QuadPart = static_cast<ULONGLONG>((clamped - FileTimeEpoch).count() * TicksPerSecond);
    const FILETIME file{count.LowPart, count.HighPart};
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&file, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return seconds(0);
    return seconds((ticksOf(local) - ticksOf(utc)) / TicksPerSecond);
}
