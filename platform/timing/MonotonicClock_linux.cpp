#include "MonotonicClock.h"

#include <time.h>

TickSchedule::TimePoint monotonicNow()
{
    // CLOCK_MONOTONIC does not advance during suspend (CLOCK_BOOTTIME would).
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return TickSchedule::TimePoint(std::chrono::seconds(ts.tv_sec) +
                                   std::chrono::nanoseconds(ts.tv_nsec));
}
