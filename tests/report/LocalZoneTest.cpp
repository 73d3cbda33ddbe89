/*
 * Checks how a LocalZone turns local times into instants, above all where the clock jumps. A table
 * pins single times around a skipped hour, a repeated hour and a skipped day, and a sweep then
 * takes instants through localOf() and back through instantOf(). Both rest on one rule: the answer
 * is the earliest instant at which the clock shows the time or has passed it.
 */
#include "LocalZone.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// Plain arithmetic on the start of the day, so it can also name local times that the zone's clock
// never shows, such as 03:30 in a skipped hour.
local_seconds at(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0)
{
    return local_seconds(date(y, m, d)) + hours(hour) + minutes(minute) + seconds(second);
}

struct InstantCase
{
    const char *name;
    // Not owned; the cases share the zone objects, which must outlive the tests.
    const LocalZone *zone;
    local_seconds time;
    sys_seconds instant;
    friend void PrintTo(const InstantCase &c, std::ostream *os) { *os << c.name; }
};

class InstantOf : public testing::TestWithParam<InstantCase>
{
};

TEST_P(InstantOf, IsTheFirstInstantTheClockReadsTheTimeOrLater)
{
    const InstantCase &c = GetParam();
    EXPECT_EQ(c.zone->instantOf(c.time), c.instant);
}

// SummerTime is two hours ahead of UTC in winter and three in summer. On 31 March the clock goes
// from 03:00 to 04:00 at 01:00 UTC, so the missing 03:30 gives 01:00 UTC. On 27 October 03:30
// comes twice, at 00:30 and 01:30 UTC, and the earlier is taken. SkippedDay goes from ten hours
// behind UTC to fourteen ahead, so noon of the missing day gives the moment of the jump.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstantOf,
    testing::Values(
        InstantCase{"Winter", &SummerTime, at(2024, 1, 10, 12), utc(2024, 1, 10, 10)},
        InstantCase{"Summer", &SummerTime, at(2024, 7, 1, 12), utc(2024, 7, 1, 9)},
        InstantCase{"LastSecondBeforeTheSkip", &SummerTime, at(2024, 3, 31, 2, 59, 59),
                    utc(2024, 3, 31, 0) + minutes(59) + seconds(59)},
        InstantCase{"SkippedHourIsTheMomentOfTheSkip", &SummerTime, at(2024, 3, 31, 3, 30),
                    utc(2024, 3, 31, 1)},
        InstantCase{"StartOfTheSkippedHour", &SummerTime, at(2024, 3, 31, 3), utc(2024, 3, 31, 1)},
        InstantCase{"AfterTheSkip", &SummerTime, at(2024, 3, 31, 4, 0, 1),
                    utc(2024, 3, 31, 1) + seconds(1)},
        InstantCase{"RepeatedHourIsTakenInSummerTime", &SummerTime, at(2024, 10, 27, 3, 30),
                    utc(2024, 10, 27, 0) + minutes(30)},
        InstantCase{"StartOfTheRepeatedHour", &SummerTime, at(2024, 10, 27, 3),
                    utc(2024, 10, 27, 0)},
        InstantCase{"AfterTheRepeatedHour", &SummerTime, at(2024, 10, 27, 4), utc(2024, 10, 27, 2)},
        InstantCase{"SkippedDay", &SkippedDay, at(2011, 12, 30, 12), utc(2011, 12, 30, 10)},
        InstantCase{"DayAfterTheSkippedDay", &SkippedDay, at(2011, 12, 31, 0),
                    utc(2011, 12, 30, 10)},
        InstantCase{"BeforeTheSkippedDay", &SkippedDay, at(2011, 12, 29, 23, 59, 59),
                    utc(2011, 12, 30, 9) + minutes(59) + seconds(59)}),
    [](const testing::TestParamInfo<InstantCase> &info) { return std::string(info.param.name); });

// Minute by minute across each change: every instant reads as a local time
// whose instant is no later than it and reads the same.
TEST(InstantOf, ReadsBackEveryLocalTimeAroundAChange)
{
    const struct
    {
        const LocalZone *zone;
        sys_seconds change;
    } changes[] = {{&SummerTime, utc(2024, 3, 31, 1)},
                   {&SummerTime, utc(2024, 10, 27, 1)},
                   {&SkippedDay, utc(2011, 12, 30, 10)},
                   {&MidnightChange, utc(2024, 9, 30, 20)}};
    for (const auto &c : changes) {
        for (sys_seconds t = c.change - hours(3); t < c.change + hours(3); t += minutes(1)) {
            const local_seconds local = c.zone->localOf(t);
            const sys_seconds first = c.zone->instantOf(local);
            // Not equality, because a repeated time has two instants: 01:30 UTC on 27 October
            // reads 03:30, whose first instant is 00:30 UTC.
            EXPECT_LE(first, t);
            EXPECT_EQ(c.zone->localOf(first), local);
        }
    }
}

} // namespace
