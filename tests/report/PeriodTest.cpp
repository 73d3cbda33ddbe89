/*
 * Checks the first and last day of the periods a report can cover, and that contains() agrees with
 * them. Both bounds belong to the period, so the days just outside are tested as well. The whole
 * log is the one period without bounds, and it takes in any day tried.
 */
#include "Period.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct PeriodCase
{
    const char *name;
    Period period;
    local_days first;
    local_days last;
    friend void PrintTo(const PeriodCase &c, std::ostream *os) { *os << c.name; }
};

class Periods : public testing::TestWithParam<PeriodCase>
{
};

TEST_P(Periods, HaveTheirBounds)
{
    const PeriodCase &c = GetParam();
    // Must come first and must stop the test: the bounds are dereferenced below, and a period
    // without bounds has none.
    ASSERT_TRUE(c.period.isBounded());
    EXPECT_EQ(*c.period.first, c.first);
    EXPECT_EQ(*c.period.last, c.last);
    EXPECT_TRUE(c.period.contains(c.first));
    EXPECT_TRUE(c.period.contains(c.last));
    EXPECT_FALSE(c.period.contains(c.first - days(1)));
    EXPECT_FALSE(c.period.contains(c.last + days(1)));
}

// Weeks run from Monday to Sunday, even across the end of a month or year: Friday 1 March 2024
// gives 26 February to 3 March. The Monday and Sunday cases catch a week that slips by one at its
// edges. December checks that finding a month's last day copes with there being no thirteenth
// month.
INSTANTIATE_TEST_SUITE_P(
    Cases, Periods,
    testing::Values(
        PeriodCase{"Today", Period::dayOf(date(2024, 5, 1)), date(2024, 5, 1), date(2024, 5, 1)},
        PeriodCase{"WeekFromItsWednesday", Period::weekOf(date(2024, 5, 15)), date(2024, 5, 13),
                   date(2024, 5, 19)},
        PeriodCase{"WeekFromItsMonday", Period::weekOf(date(2024, 5, 13)), date(2024, 5, 13),
                   date(2024, 5, 19)},
        PeriodCase{"WeekFromItsSunday", Period::weekOf(date(2024, 5, 19)), date(2024, 5, 13),
                   date(2024, 5, 19)},
        PeriodCase{"WeekAcrossAMonthsEnd", Period::weekOf(date(2024, 3, 1)), date(2024, 2, 26),
                   date(2024, 3, 3)},
        PeriodCase{"WeekAcrossAYearsEndFromTheOldYear", Period::weekOf(date(2024, 12, 31)),
                   date(2024, 12, 30), date(2025, 1, 5)},
        PeriodCase{"WeekAcrossAYearsEndFromTheNewYear", Period::weekOf(date(2026, 1, 3)),
                   date(2025, 12, 29), date(2026, 1, 4)},
        PeriodCase{"LeapFebruary", Period::monthOf(date(2024, 2, 10)), date(2024, 2, 1),
                   date(2024, 2, 29)},
        PeriodCase{"February", Period::monthOf(date(2023, 2, 28)), date(2023, 2, 1),
                   date(2023, 2, 28)},
        PeriodCase{"December", Period::monthOf(date(2024, 12, 31)), date(2024, 12, 1),
                   date(2024, 12, 31)}),
    [](const testing::TestParamInfo<PeriodCase> &info) { return std::string(info.param.name); });

TEST(WholeLog, HasNoBounds)
{
    EXPECT_FALSE(Period::all().isBounded());
    EXPECT_TRUE(Period::all().contains(date(1900, 1, 1)));
    EXPECT_TRUE(Period::all().contains(date(9999, 12, 31)));
}

} // namespace
