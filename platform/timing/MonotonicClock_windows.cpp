#include "MonotonicClock.h"

#include <windows.h>

TickSchedule::TimePoint monotonicNow()
{
    // The unbiased interrupt time leaves out the time spent in sleep and hibernation.
    ULONGLONG hundredNanoseconds = 0;
    QueryUnbiasedInterruptTime(&hundredNanoseconds);
    return TickSchedule::TimePoint(std::chrono::nanoseconds(hundredNanoseconds * 100));
}
