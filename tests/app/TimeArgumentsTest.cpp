/*
 * Checks how durations and moments are read from text, and how a moment becomes a local time and
 * then an instant. The two tables pair a text with its value, or with none when it must be
 * refused. The tests after them supply today's date and a made-up time zone themselves, so that
 * their results depend neither on the day nor on the machine.
 */
#include "TimeArguments.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace std::chrono;

struct DurationCase
{
    const char *text;
    std::optional<std::int32_t> seconds;
};

// The quotes make an empty text and a space at either end visible in a failure message.
void PrintTo(const DurationCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class DurationArgument : public testing::TestWithParam<DurationCase>
{
};

TEST_P(DurationArgument, ReadsItsFormsOnly)
{
    EXPECT_EQ(durationArgument(GetParam().text), GetParam().seconds);
}

// Two parts are hours and minutes, three add seconds, and a bare number is seconds. A minus
// applies to the whole, so -1:00:01 is -3601. The limit holds after the unit is applied: 35791394m
// is 2147483640 seconds and fits, 35791395m would be 2147483700 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DurationArgument,
    testing::Values(
        DurationCase{"1:30", 5400}, DurationCase{"0:05", 300}, DurationCase{"1:30:00", 5400},
        DurationCase{"0:00:07", 7}, DurationCase{"100:00", 360000}, DurationCase{"90m", 5400},
        DurationCase{"2h", 7200}, DurationCase{"5400", 5400}, DurationCase{"0", 0},
        DurationCase{"-0:30", -1800}, DurationCase{"-1:00:01", -3601}, DurationCase{"-45m", -2700},
        DurationCase{"-1h", -3600}, DurationCase{"-60", -60},
        // The 32-bit range of seconds, and past it.
        DurationCase{"2147483647", 2147483647}, DurationCase{"-2147483647", -2147483647},
        DurationCase{"2147483648", std::nullopt}, DurationCase{"596524h", std::nullopt},
        DurationCase{"35791394m", 2147483640}, DurationCase{"35791395m", std::nullopt},
        DurationCase{"99999999999999999999", std::nullopt},
        // Anything else.
        DurationCase{"", std::nullopt}, DurationCase{"-", std::nullopt},
        DurationCase{"+5", std::nullopt}, DurationCase{"--5", std::nullopt},
        DurationCase{"1:3", std::nullopt}, DurationCase{"1:60", std::nullopt},
        DurationCase{"1:30:60", std::nullopt}, DurationCase{"1:30:0", std::nullopt},
        DurationCase{":30", std::nullopt}, DurationCase{"1:30:00:00", std::nullopt},
        DurationCase{"90s", std::nullopt}, DurationCase{"m", std::nullopt},
        DurationCase{"1.5h", std::nullopt}, DurationCase{"1h30m", std::nullopt},
        DurationCase{" 90m", std::nullopt}, DurationCase{"90m ", std::nullopt},
        DurationCase{"90M", std::nullopt}, DurationCase{"1:30m", std::nullopt}));

struct MomentCase
{
    const char *text;
    std::optional<LocalMoment> moment;
};

void PrintTo(const MomentCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class MomentArgument : public testing::TestWithParam<MomentCase>
{
};

TEST_P(MomentArgument, ReadsADateAndTimeOrATimeOfToday)
{
    EXPECT_EQ(momentArgument(GetParam().text), GetParam().moment);
}

constexpr year_month_day Day30 = 2026y / December / 30;

// Builds an expected moment; without a date it is a time of today.
LocalMoment at(std::optional<year_month_day> date, int h, int m, int s = 0)
{
    return {date, hours(h) + minutes(m) + seconds(s)};
}

// The hour may have one digit, the other parts of the time need two. Exactly one space separates
// date and time, and the date must exist: 29 February is read in 2024 and refused in 2026.
INSTANTIATE_TEST_SUITE_P(
    Cases, MomentArgument,
    testing::Values(
        MomentCase{"2026-12-30 17:30", at(Day30, 17, 30)},
        MomentCase{"2026-12-30 17:30:09", at(Day30, 17, 30, 9)},
        MomentCase{"2024-02-29 00:00", at(2024y / February / 29, 0, 0)},
        MomentCase{"17:30", at(std::nullopt, 17, 30)},
        MomentCase{"7:05:59", at(std::nullopt, 7, 5, 59)},
        MomentCase{"23:59:59", at(std::nullopt, 23, 59, 59)},
        MomentCase{"00:00", at(std::nullopt, 0, 0)}, MomentCase{"24:00", std::nullopt},
        MomentCase{"17:60", std::nullopt}, MomentCase{"17:30:60", std::nullopt},
        MomentCase{"17", std::nullopt}, MomentCase{"17:3", std::nullopt},
        MomentCase{"117:30", std::nullopt}, MomentCase{"2026-12-30", std::nullopt},
        MomentCase{"2026-12-30 ", std::nullopt}, MomentCase{"2026-12-30  17:30", std::nullopt},
        MomentCase{"2026-12-30T17:30", std::nullopt}, MomentCase{"2026-02-29 17:30", std::nullopt},
        MomentCase{"2026-13-01 17:30", std::nullopt}, MomentCase{"26-12-30 17:30", std::nullopt},
        MomentCase{"2026-12-3 17:30", std::nullopt}, MomentCase{"-17:30", std::nullopt},
        MomentCase{"", std::nullopt}, MomentCase{"17:30 ", std::nullopt}));

// Only a real date with nothing after it counts, so neither 30 February nor a full moment does.
TEST(MomentArgument, ADateAloneAwaitsItsTime)
{
    EXPECT_TRUE(isDateArgument("2026-12-30"));
    EXPECT_FALSE(isDateArgument("2026-12-30 17:30"));
    EXPECT_FALSE(isDateArgument("2026-02-30"));
    EXPECT_FALSE(isDateArgument("17:30"));
}

TEST(MomentArgument, WithoutADateItIsOfToday)
{
    // Chosen to differ from Day30, so that the second check fails if a given date is replaced by
    // today.
    const local_days today(2027y / January / 2);
    EXPECT_EQ(localTimeOf(at(std::nullopt, 17, 30), today), today + hours(17) + minutes(30));
    EXPECT_EQ(localTimeOf(at(Day30, 17, 30, 5), today),
              local_days(Day30) + hours(17) + minutes(30) + seconds(5));
}

// Summer time (+3) until 2026-10-25 01:00 UTC, then +2: the local hour from
// 03:00 comes twice that night.
seconds autumnOffset(sys_seconds instant)
{
    // At 01:00 UTC itself the offset is already +2, so the clock goes from 03:59:59 back to 03:00.
    return instant < sys_days(2026y / October / 25) + 1h ? 3h : 2h;
}

TEST(MomentArgument, ATimeReadTwiceIsTheEarlierInstant)
{
    const LocalZone zone(autumnOffset);
    const local_days today(2026y / October / 25);
    // 03:30 is 00:30 UTC at +3 and 01:30 UTC at +2; the first is expected.
    EXPECT_EQ(instantOf(at(std::nullopt, 3, 30), today, zone),
              sys_days(2026y / October / 25) + 30min);
    // 04:00 comes once: at +3 it would be 01:00 UTC, when +3 has just ended, so only 02:00 UTC is
    // left.
    EXPECT_EQ(instantOf(at(2026y / October / 25, 4, 0), today, zone),
              sys_days(2026y / October / 25) + 2h);
    EXPECT_EQ(instantOf(at(2026y / October / 24, 12, 0), today, zone),
              sys_days(2026y / October / 24) + 9h);
}

} // namespace
