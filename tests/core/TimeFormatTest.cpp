/*
 * Checks the two ways of writing seconds as text: the elapsed time, which shows hours only from
 * 3600 seconds on and drops a minus sign, and the total, which has three parts and keeps the sign.
 */
#include "TimeFormat.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    std::int32_t seconds;
    const char *text;

    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.seconds; }
};

class ElapsedTimeText : public testing::TestWithParam<Case>
{
};

TEST_P(ElapsedTimeText, ShowsMinutesThenHours)
{
    EXPECT_EQ(elapsedTimeText(GetParam().seconds), GetParam().text);
}

// The lowest value needs care: its magnitude, 2147483648, does not fit in 32 signed bits, yet the
// text must end in 14:08.
INSTANTIATE_TEST_SUITE_P(Cases, ElapsedTimeText,
                         testing::Values(Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"},
                                         Case{307, "05:07"}, Case{3599, "59:59"},
                                         Case{3600, "1:00:00"}, Case{3907, "1:05:07"},
                                         Case{360000, "100:00:00"}, Case{-75, "01:15"},
                                         Case{-3600, "1:00:00"}, Case{2147483647, "596523:14:07"},
                                         Case{-2147483647 - 1, "596523:14:08"}));

class TotalTimeText : public testing::TestWithParam<Case>
{
};

TEST_P(TotalTimeText, ShowsHoursMinutesSeconds)
{
    EXPECT_EQ(totalTimeText(GetParam().seconds), GetParam().text);
}

// Each part carries its own sign, as C++ division and remainder round towards zero: -3661 gives
// -1, -1 and -1. For -5 the hours and minutes are zero and show no sign.
INSTANTIATE_TEST_SUITE_P(Cases, TotalTimeText,
                         testing::Values(Case{0, "00:00:00"}, Case{307, "00:05:07"},
                                         Case{3661, "01:01:01"}, Case{3907, "01:05:07"},
                                         Case{359999, "99:59:59"}, Case{360000, "100:00:00"},
                                         Case{-90, "00:-01:-30"}, Case{-3661, "-01:-01:-01"},
                                         Case{-5, "00:00:-05"}, Case{2147483647, "596523:14:07"},
                                         Case{-2147483647 - 1, "-596523:-14:-08"}));

} // namespace
