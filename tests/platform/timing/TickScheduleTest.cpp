/*
 * Drives a TickSchedule with made-up time points, so no test waits for real time. After start,
 * takeDueTick is asked at chosen moments whether a tick is due, and nextDue shows where a taken
 * tick left the grid. A tick less than one interval late keeps the grid, while a longer delay
 * starts a new one from the current moment.
 */
#include "TickSchedule.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TickSchedule::TimePoint at(std::chrono::milliseconds ms)
{
    return TickSchedule::TimePoint(ms);
}

TEST(TickSchedule, FirstTickOneIntervalAfterStart)
{
    TickSchedule schedule(1000ms);
    schedule.start(at(5000ms));
    EXPECT_EQ(schedule.nextDue(), at(6000ms));
    EXPECT_FALSE(schedule.takeDueTick(at(5999ms)));
    EXPECT_TRUE(schedule.takeDueTick(at(6000ms)));
}

TEST(TickSchedule, LateTicksDoNotAccumulate)
{
    // Every wake-up comes 300 ms late; the ticks stay on the start's grid.
    TickSchedule schedule(1000ms);
    schedule.start(at(0ms));
    int ticks = 0;
    for (int n = 1; n <= 3600; ++n) {
        // For n = 1 the tick due at 1000 ms is taken at 1300 ms, and the next is due at 2000 ms,
        // not 2300 ms.
        ASSERT_TRUE(schedule.takeDueTick(at(n * 1000ms + 300ms)));
        ++ticks;
        EXPECT_EQ(schedule.nextDue(), at((n + 1) * 1000ms));
    }
    EXPECT_EQ(ticks, 3600);
}

TEST(TickSchedule, OneLateTickDoesNotDelayTheNext)
{
    TickSchedule schedule(1000ms);
    schedule.start(at(0ms));
    EXPECT_TRUE(schedule.takeDueTick(at(1900ms)));
    EXPECT_EQ(schedule.nextDue(), at(2000ms));
    EXPECT_TRUE(schedule.takeDueTick(at(2000ms)));
}

TEST(TickSchedule, StallRestartsFromNowWithoutBurst)
{
    TickSchedule schedule(1000ms);
    schedule.start(at(0ms));
    EXPECT_TRUE(schedule.takeDueTick(at(1000ms)));
    // The process stood still for 30 s: one tick, then the grid starts again.
    EXPECT_TRUE(schedule.takeDueTick(at(32000ms)));
    // The new grid counts from the late call: 32000 + 1000 = 33000 ms.
    EXPECT_EQ(schedule.nextDue(), at(33000ms));
    EXPECT_FALSE(schedule.takeDueTick(at(32000ms)));
    EXPECT_FALSE(schedule.takeDueTick(at(32999ms)));
    EXPECT_TRUE(schedule.takeDueTick(at(33000ms)));
}

TEST(TickSchedule, ExactlyOneIntervalBehindCountsAsStall)
{
    TickSchedule schedule(1000ms);
    schedule.start(at(0ms));
    // The tick was due at 1000 ms. Keeping the grid would make the next one due at 2000 ms, the
    // very moment of this call, and so give two ticks at once.
    EXPECT_TRUE(schedule.takeDueTick(at(2000ms)));
    EXPECT_FALSE(schedule.takeDueTick(at(2000ms)));
}

TEST(TickSchedule, CountNeverRunsAheadOfElapsedTime)
{
    // Irregular wake-ups, some early, some late, some after stalls.
    TickSchedule schedule(1000ms);
    const auto start = at(0ms);
    schedule.start(start);
    long long ticks = 0;
    std::uint32_t seed = 12345;
    auto now = start;
    for (int i = 0; i < 200000; ++i) {
        // Unsigned arithmetic wraps, so this gives the same sequence on every run, with steps of 0
        // to 2499 ms.
        seed = seed * 1664525u + 1013904223u;
        now += std::chrono::milliseconds(seed % 2500);
        if (schedule.takeDueTick(now))
            ++ticks;
        // Checked after every wake-up, because a surplus tick could be hidden later by a stall
        // that drops some.
        ASSERT_LE(ticks * 1000,
                  std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
    }
    EXPECT_GT(ticks, 0);
}

TEST(TickSchedule, NothingAfterStopAndAFreshPeriodAfterRestart)
{
    TickSchedule schedule(600000ms);
    schedule.start(at(0ms));
    schedule.stop();
    EXPECT_FALSE(schedule.isActive());
    EXPECT_FALSE(schedule.takeDueTick(at(600000ms)));
    EXPECT_FALSE(schedule.takeDueTick(at(5000000ms)));
    schedule.start(at(590000ms));
    // The first start's tick would have been due now; the restart moved it to 590000 + 600000 =
    // 1190000 ms.
    EXPECT_FALSE(schedule.takeDueTick(at(600000ms)));
    EXPECT_TRUE(schedule.takeDueTick(at(1190000ms)));
}

} // namespace
