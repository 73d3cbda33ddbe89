#include "UtcOffset.h"

#include <windows.h>

#include <algorithm>

using namespace std::chrono;

namespace {

// FILETIME counts 100 ns from 1601-01-01 UTC.
constexpr sys_seconds FileTimeEpoch = sys_days(year(1601) / 1 / 1);
// The last instant SYSTEMTIME holds, less a day for the local side.
constexpr sys_seconds LastInstant = sys_days(year(30827) / 12 / 30);

ULONGLONG hundredNanosecondsOf(const SYSTEMTIME &time)
{
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    ULARGE_INTEGER count{};
    count.LowPart = file.dwLowDateTime;
    count.HighPart = file.dwHighDateTime;
    return count.QuadPart;
}

} // namespace

seconds utcOffsetAt(sys_seconds instant)
{
    // The zone with its rules year by year, read once: a report is short.
    static const DYNAMIC_TIME_ZONE_INFORMATION zone = [] {
        DYNAMIC_TIME_ZONE_INFORMATION information{};
        GetDynamicTimeZoneInformation(&information);
        return information;
    }();
    const sys_seconds clamped = std::clamp(instant, FileTimeEpoch + days(1), LastInstant);
    ULARGE_INTEGER utcCount{};
    utcCount.QuadPart = static_cast<ULONGLONG>((clamped - FileTimeEpoch).count()) * 10'000'000;
    const FILETIME utcFile{utcCount.LowPart, utcCount.HighPart};
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&utcFile, &utc) ||
        !SystemTimeToTzSpecificLocalTimeEx(&zone, &utc, &local))
        return seconds(0);
    const auto difference = static_cast<long long>(hundredNanosecondsOf(local)) -
                            static_cast<long long>(utcCount.QuadPart);
    return seconds(difference / 10'000'000);
}
