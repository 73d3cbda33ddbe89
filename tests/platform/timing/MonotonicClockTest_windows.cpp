/*
 * Compares monotonicNow with the system's tick count, first in a busy loop of 100 ms and then
 * across a sleep.
 */
#include "MonotonicClock.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using std::chrono::milliseconds;

TEST(MonotonicClock, NeverGoesBack)
{
    TickSchedule::TimePoint last = monotonicNow();
    const ULONGLONG until = GetTickCount64() + 100;
    while (GetTickCount64() < until) {
        const TickSchedule::TimePoint now = monotonicNow();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(MonotonicClock, AdvancesByTheTimeSlept)
{
    // The interrupt time moves on the system's timer tick, up to about 16 ms.
    constexpr auto Tick = milliseconds(16);
    constexpr DWORD Slept = 300;
    const ULONGLONG ticksBefore = GetTickCount64();
    const TickSchedule::TimePoint before = monotonicNow();
    Sleep(Slept);
    const TickSchedule::TimePoint after = monotonicNow();
    const ULONGLONG ticksAfter = GetTickCount64();

    // Either reading can be stale by up to a tick, so the lower bound gives way by one: 300 - 16 =
    // 284 ms.
    EXPECT_GE(after - before, milliseconds(Slept) - Tick);
    // Sleep may last longer than asked, so the upper bound comes from the measured ticks.
    EXPECT_LE(after - before, milliseconds(ticksAfter - ticksBefore) + 2 * Tick);
}

} // namespace
