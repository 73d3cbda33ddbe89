// The local clock read in real zones of the system's time zone database, with
// TZ set for the test.
#include "LocalClock.h"
#include "ScopedTimeZone_linux.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>

namespace {

// The input secondsSinceEpoch comes back as the last field of expected, so each case also checks
// that the wall clock reading carries its instant with it.
struct MomentCase
{
    const char *name;
    const char *zone;
    std::int64_t secondsSinceEpoch;
    LocalTime expected;
};

// GoogleTest picks this function up by its name and argument type, so a failure shows the case
// name and not the raw bytes of the struct.
void PrintTo(const MomentCase &c, std::ostream *os)
{
    *os << c.name;
}

class LocalTimeAt : public testing::TestWithParam<MomentCase>
{
};

TEST_P(LocalTimeAt, IsTheZonesWallClock)
{
    const MomentCase &c = GetParam();
    // The zone has to be in force before localTimeAt is called, and it stays so until the test
    // body ends.
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(localTimeAt(c.secondsSinceEpoch), c.expected);
}

// The Kyiv pair is one second apart: 1711846800 is 01:00 UTC, and the clock jumps from 02:59:59 to
// 04:00:00. In New York 1730613600 is 06:00 UTC, and 01:59:59 is followed by 01:00:00. That hour
// occurs twice, so only the seconds since the epoch tell the two passes apart.
INSTANTIATE_TEST_SUITE_P(
    Moments, LocalTimeAt,
    testing::Values(
        MomentCase{"Epoch", "UTC0", 0, {1970, 1, 1, 0, 0, 0, 0}},
        MomentCase{"BeforeTheEpoch", "UTC0", -1, {1969, 12, 31, 23, 59, 59, -1}},
        MomentCase{"NewYearAhead", "Asia/Tokyo", 1735657200, {2025, 1, 1, 0, 0, 0, 1735657200}},
        MomentCase{"LastSecondOfWinterTime",
                   "Europe/Kyiv",
                   1711846799,
                   {2024, 3, 31, 2, 59, 59, 1711846799}},
        MomentCase{"FirstSecondOfSummerTime",
                   "Europe/Kyiv",
                   1711846800,
                   {2024, 3, 31, 4, 0, 0, 1711846800}},
        MomentCase{"LastSecondOfSummerTime",
                   "America/New_York",
                   1730613599,
                   {2024, 11, 3, 1, 59, 59, 1730613599}},
        MomentCase{
            "TheHourAgain", "America/New_York", 1730613600, {2024, 11, 3, 1, 0, 0, 1730613600}}),
    [](const testing::TestParamInfo<MomentCase> &info) { return info.param.name; });

TEST(LocalClock, IsTheLocalTimeNow)
{
    const ScopedTimeZone zone("Asia/Tokyo");
    // The second can change between calls, so the reading is held between two others and not
    // compared with one.
    const std::int64_t before = std::time(nullptr);
    const LocalTime now = localNow();
    const std::int64_t after = std::time(nullptr);
    EXPECT_LE(before, now.secondsSinceEpoch);
    EXPECT_LE(now.secondsSinceEpoch, after);
    EXPECT_EQ(now, localTimeAt(now.secondsSinceEpoch));
}

TEST(LocalClock, TodayIsTheLocalDate)
{
    // Fourteen hours ahead of UTC: for ten hours of each day, another date.
    const ScopedTimeZone zone("Pacific/Kiritimati");
    const LocalTime before = localNow();
    const std::chrono::local_days today = localToday();
    const LocalTime after = localNow();
    const auto dayOf = [](const LocalTime &t) {
        return std::chrono::local_days(std::chrono::year(t.year) / static_cast<unsigned>(t.month) /
                                       static_cast<unsigned>(t.day));
    };
    EXPECT_LE(dayOf(before), today);
    EXPECT_LE(today, dayOf(after));
    // Comparing the two outer dates makes a run across midnight fail with its reason.
    EXPECT_EQ(dayOf(before), dayOf(after)) << "the test ran across a local midnight";
}

} // namespace
