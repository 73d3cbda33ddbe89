/*
 * Checks how a log of runs is added up into seconds per task and local day. A case gives log
 * lines, a period and a simulated time zone; the text goes through totalsOf, the result is
 * flattened by cellsOf, and the cells are compared, order included. A log line holds the moment a
 * run stopped and its length, so the start is found by going back from the stop in real seconds,
 * and the run is then cut at the local midnights between. Lines for resets and for time added by
 * hand go the same way, but count whole on the day of their moment. A last test puts the longest
 * length a 32-bit count can hold through the same path.
 */
#include "ReportLogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace std::chrono;

namespace {

// One row of the table below. It is an aggregate, so a row may leave out the zone at its end and
// get UTC.
struct TotalsCase
{
    // Ends the test's name as well as labelling its failures, so it must be unique in the table
    // and hold nothing but ASCII letters, digits and underscores, as GoogleTest demands of
    // parameter names.
    const char *name;
    // The lines without the header, which the test puts in front.
    std::string log;
    Period period;
    // Date, task and seconds, then whether the task was reset that day and the seconds added by
    // hand; a row leaves out the last two where they don't apply. Added seconds are part of the
    // total too: a run of 3600 with -1800 added gives 1800 and -1800. The order counts in the
    // comparison: by day, and within a day by the task's first line in the log.
    std::vector<Cell> cells;
    // A pointer, so the zone must outlive the table. The zone changes the sums: in the case
    // AcrossTheRepeatedHour a run of 7 hours stops at 05:00 on 27 October. Five hours on the clock
    // and the repeated one make 6 hours (21600) on that day, which leaves 3600 for the 26th. Read
    // as UTC, the same line would give 18000 and 7200.
    const LocalZone *zone = &Utc;
    // GoogleTest finds this through the argument's type and prints the name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const TotalsCase &c, std::ostream *os) { *os << c.name; }
};

// Holds no state: a case carries what its test needs in its parameter.
class Totals : public testing::TestWithParam<TotalsCase>
{
};

// The body run for the rows of the table. Nothing is shared between cases, so a row can be added,
// moved or dropped without touching the others.
TEST_P(Totals, CountEachRunOnTheDaysItCovered)
{
    const TotalsCase &c = GetParam();
    EXPECT_EQ(cellsOf(totalsOf(LogHeader + c.log, c.period, *c.zone)), c.cells);
}

// In logLine the time is the stop and the last number the length in seconds. AcrossMidnight stops
// at 00:30 on 2 May after 3600 seconds, so it began at 23:30 and gives 1800 to both days. Midnight
// belongs to the day it begins: a run that stops at 00:00:00 on 3 May counts on 2 May, and a run
// of no length at midnight counts on the day of its stop. In ClippedToThePeriod 50 hours end at
// 01:00 on 3 May, so they began at 23:00 on 30 April and fill the whole of 2 May, 86400 seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, Totals,
    testing::Values(
        TotalsCase{"WithinADay",
                   logLine({2024, 5, 1, 10, 0, 0}, "Fix", 3600) +
                       logLine({2024, 5, 1, 12, 0, 0}, "Fix", 600),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 4200}}},
        TotalsCase{"AcrossMidnight",
                   logLine({2024, 5, 2, 0, 30, 0}, "Fix", 3600),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 1800}, {date(2024, 5, 2), "Fix", 1800}}},
        TotalsCase{"EndingAtMidnight",
                   logLine({2024, 5, 2, 0, 0, 0}, "Fix", 3600),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 3600}}},
        TotalsCase{"StartingAtMidnight",
                   logLine({2024, 5, 2, 1, 0, 0}, "Fix", 3600),
                   Period::all(),
                   {{date(2024, 5, 2), "Fix", 3600}}},
        TotalsCase{"AcrossAMonthsEnd",
                   logLine({2024, 5, 1, 0, 0, 10}, "Fix", 20),
                   Period::all(),
                   {{date(2024, 4, 30), "Fix", 10}, {date(2024, 5, 1), "Fix", 10}}},
        TotalsCase{"AcrossALeapDay",
                   logLine({2024, 3, 1, 1, 0, 0}, "Fix", 26 * 3600),
                   Period::all(),
                   {{date(2024, 2, 28), "Fix", 3600},
                    {date(2024, 2, 29), "Fix", 86400},
                    {date(2024, 3, 1), "Fix", 3600}}},
        TotalsCase{"AcrossAYearsEnd",
                   logLine({2025, 1, 1, 2, 0, 0}, "Отчёт", 3 * 3600),
                   Period::all(),
                   {{date(2024, 12, 31), "Отчёт", 3600}, {date(2025, 1, 1), "Отчёт", 7200}}},
        TotalsCase{"ClippedToThePeriod",
                   logLine({2024, 5, 3, 1, 0, 0}, "Fix", 50 * 3600),
                   Period::dayOf(date(2024, 5, 2)),
                   {{date(2024, 5, 2), "Fix", 86400}}},
        TotalsCase{"StartInsidePeriodEndAfter",
                   logLine({2024, 5, 3, 1, 0, 0}, "Fix", 2 * 3600),
                   Period::dayOf(date(2024, 5, 2)),
                   {{date(2024, 5, 2), "Fix", 3600}}},
        TotalsCase{"OutsideThePeriod",
                   logLine({2024, 5, 1, 10, 0, 0}, "Fix", 60) +
                       logLine({2024, 5, 3, 0, 0, 0}, "Fix", 60),
                   Period::dayOf(date(2024, 5, 2)),
                   {{date(2024, 5, 2), "Fix", 60}}},
        TotalsCase{"RunOfNoTimeCountsOnItsDay",
                   logLine({2024, 5, 2, 0, 0, 0}, "Fix", 0),
                   Period::all(),
                   {{date(2024, 5, 2), "Fix", 0}}},
        TotalsCase{"ResetMarksItsDayAndAddsNoTime",
                   logLine({2024, 5, 1, 10, 0, 0}, "Fix", 600) +
                       resetLine({2024, 5, 1, 11, 0, 0}, "Fix") +
                       resetLine({2024, 5, 2, 9, 0, 0}, "Mail"),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 600, true}, {date(2024, 5, 2), "Mail", 0, true}}},
        TotalsCase{"ResetOutsideThePeriod",
                   resetLine({2024, 5, 1, 11, 0, 0}, "Fix"),
                   Period::dayOf(date(2024, 5, 2)),
                   {}},
        // Tasks come in the order of their first line in the log, the lines
        // outside the period included, not in the order of the days.
        TotalsCase{"AddedTimeCountsWholeOnItsDay",
                   logLine({2024, 5, 1, 10, 0, 0}, "Fix", 3600) +
                       addedLine({2024, 5, 2, 0, 10, 0}, "Fix", 7200) +
                       addedLine({2024, 5, 2, 0, 20, 0}, "Fix", 60),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 3600}, {date(2024, 5, 2), "Fix", 7260, false, 7260}}},
        TotalsCase{"TimeTakenAwayByHand",
                   logLine({2024, 5, 1, 10, 0, 0}, "Fix", 3600) +
                       addedLine({2024, 5, 1, 18, 0, 0}, "Fix", -1800) +
                       addedLine({2024, 5, 1, 18, 0, 0}, "Mail", -600),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 1800, false, -1800},
                    {date(2024, 5, 1), "Mail", -600, false, -600}}},
        TotalsCase{"AddedTimeOutsideThePeriod",
                   addedLine({2024, 4, 30, 23, 59, 59}, "Old", 600) +
                       addedLine({2024, 5, 1, 0, 0, 0}, "Fix", 600),
                   Period::dayOf(date(2024, 5, 1)),
                   {{date(2024, 5, 1), "Fix", 600, false, 600}}},
        TotalsCase{"AddedAndResetOnOneDay",
                   addedLine({2024, 5, 1, 9, 0, 0}, "Fix", 600) +
                       resetLine({2024, 5, 1, 10, 0, 0}, "Fix"),
                   Period::all(),
                   {{date(2024, 5, 1), "Fix", 600, true, 600}}},
        TotalsCase{"OrderOfFirstAppearance",
                   logLine({2024, 4, 1, 10, 0, 0}, "Zeta", 60) +
                       logLine({2024, 5, 1, 9, 0, 0}, "Alpha", 60) +
                       logLine({2024, 5, 1, 10, 0, 0}, "Zeta", 60) +
                       logLine({2024, 5, 2, 0, 10, 0}, "Mid", 1200),
                   Period::between(date(2024, 5, 1), date(2024, 5, 2)),
                   {{date(2024, 5, 1), "Zeta", 60},
                    {date(2024, 5, 1), "Alpha", 60},
                    {date(2024, 5, 1), "Mid", 600},
                    {date(2024, 5, 2), "Mid", 600}}},
        TotalsCase{"NamesDifferingInCaseAreTwoTasks",
                   logLine({2024, 5, 1, 10, 0, 0}, "fix", 60) +
                       logLine({2024, 5, 1, 11, 0, 0}, "Fix", 60),
                   Period::all(),
                   {{date(2024, 5, 1), "fix", 60}, {date(2024, 5, 1), "Fix", 60}}},
        TotalsCase{"DaysBefore1970",
                   logLine({1969, 12, 31, 23, 0, 0}, "Old", 60) +
                       logLine({1970, 1, 1, 0, 30, 0}, "Old", 3600),
                   Period::all(),
                   {{date(1969, 12, 31), "Old", 1860}, {date(1970, 1, 1), "Old", 1800}}},
        // A run's length is real seconds; a day with a change of summer time
        // has 23 or 25 hours. A run that began at 23:00 summer time:
        TotalsCase{"AcrossTheRepeatedHour",
                   logLine({2024, 10, 27, 5, 0, 0}, "Fix", 7 * 3600),
                   Period::all(),
                   {{date(2024, 10, 26), "Fix", 3600}, {date(2024, 10, 27), "Fix", 21600}},
                   &SummerTime},
        TotalsCase{"DayOfTwentyFiveHours",
                   logLine({2024, 10, 28, 1, 0, 0}, "Fix", 50 * 3600),
                   Period::all(),
                   {{date(2024, 10, 26), "Fix", 86400},
                    {date(2024, 10, 27), "Fix", 90000},
                    {date(2024, 10, 28), "Fix", 3600}},
                   &SummerTime},
        TotalsCase{"DayOfTwentyFiveHoursAsThePeriod",
                   logLine({2024, 10, 28, 1, 0, 0}, "Fix", 50 * 3600),
                   Period::dayOf(date(2024, 10, 27)),
                   {{date(2024, 10, 27), "Fix", 90000}},
                   &SummerTime},
        // The time of the line is the first of the two it could be.
        TotalsCase{"StopInsideTheRepeatedHour",
                   logLine({2024, 10, 27, 3, 30, 0}, "Fix", 4 * 3600),
                   Period::all(),
                   {{date(2024, 10, 26), "Fix", 1800}, {date(2024, 10, 27), "Fix", 12600}},
                   &SummerTime},
        TotalsCase{"AcrossTheSkippedHour",
                   logLine({2024, 3, 31, 7, 0, 0}, "Fix", 7 * 3600),
                   Period::all(),
                   {{date(2024, 3, 30), "Fix", 3600}, {date(2024, 3, 31), "Fix", 21600}},
                   &SummerTime},
        TotalsCase{"DayOfTwentyThreeHours",
                   logLine({2024, 4, 1, 1, 0, 0}, "Fix", 48 * 3600),
                   Period::all(),
                   {{date(2024, 3, 30), "Fix", 86400},
                    {date(2024, 3, 31), "Fix", 82800},
                    {date(2024, 4, 1), "Fix", 3600}},
                   &SummerTime},
        // A time the clock skipped (a hand edit) ends the run at the skip.
        TotalsCase{"StopInsideTheSkippedHour",
                   logLine({2024, 3, 31, 3, 30, 0}, "Fix", 4 * 3600),
                   Period::all(),
                   {{date(2024, 3, 30), "Fix", 3600}, {date(2024, 3, 31), "Fix", 10800}},
                   &SummerTime},
        // The hour after the clock was set back from midnight reads 30
        // September again, and counts there.
        TotalsCase{"ClockSetBackFromMidnight",
                   logLine({2024, 10, 2, 12, 0, 0}, "Fix", 72 * 3600),
                   Period::all(),
                   {{date(2024, 9, 29), "Fix", 39600},
                    {date(2024, 9, 30), "Fix", 90000},
                    {date(2024, 10, 1), "Fix", 86400},
                    {date(2024, 10, 2), "Fix", 43200}},
                   &MidnightChange},
        TotalsCase{"SkippedDayGetsNoTime",
                   logLine({2011, 12, 31, 2, 0, 0}, "Fix", 4 * 3600),
                   Period::all(),
                   {{date(2011, 12, 29), "Fix", 7200}, {date(2011, 12, 31), "Fix", 7200}},
                   &SkippedDay},
        TotalsCase{"SkippedDayAsThePeriod",
                   logLine({2011, 12, 31, 2, 0, 0}, "Fix", 4 * 3600),
                   Period::dayOf(date(2011, 12, 30)),
                   {},
                   &SkippedDay}),
    [](const testing::TestParamInfo<TotalsCase> &info) { return std::string(info.param.name); });

// The run goes back some 68 years from noon on 1 May 2024, so it passes 1970 and dates that count
// as negative from there.
TEST(LongestRun, IsCountedOnEveryDayItCovered)
{
    const std::int32_t run = std::numeric_limits<std::int32_t>::max();
    // The line goes in without LogHeader here, and the period and the zone are left to the
    // defaults of totalsOf.
    const ReportTotals totals = totalsOf(logLine({2024, 5, 1, 12, 0, 0}, "x", run));
    const std::vector<ReportTotals::Day> days = totals.days();
    seconds sum{0};
    // Each day must have a task: at(0) throws on an empty list, which fails the test where an
    // index would read past the end.
    for (const ReportTotals::Day &d : days)
        sum += d.tasks.at(0).time;
    // The parts must add up to the length exactly; a second lost or counted twice at one of the
    // midnights would show here.
    EXPECT_EQ(sum, seconds(run));
    EXPECT_EQ(days.back().date, date(2024, 5, 1));
    EXPECT_EQ(days.back().tasks.at(0).time, hours(12));
    // 2147483647 seconds are 24855 days and 11647 seconds. The last day takes 12 hours up to noon,
    // 24854 whole days lie before it, and the remaining 54847 seconds fall on the first day: 24856
    // dates. The formula fits because the odd 11647 seconds are fewer than the 12 hours of the
    // last day; with a stop before 03:14:07 it would be one day short.
    EXPECT_EQ(days.size(), std::size_t(run / 86400 + 1));
}

} // namespace
