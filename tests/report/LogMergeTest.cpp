/*
 * Reads several logs into one report and checks that a line copied from one log to another is
 * counted once. mergedCells() gives the logs a shared ReportTotals and LogMerge, with a LogReader
 * and an index for each log. Lines are the same when their time, task and length agree. A line
 * counts as often as it stands in the log that holds it most often, not as often as in all logs
 * together.
 */
#include "LogMerge.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono;

namespace {

std::vector<Cell> mergedCells(const std::vector<std::string> &logs)
{
    // Both live across the whole loop: the merge has to remember the earlier logs' lines to know a
    // copy in a later one. The totals use UTC, so the days of the cells follow the times written
    // in the lines.
    ReportTotals totals(Period::all(), Utc);
    LogMerge merge;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // The index tells the merge which log a line comes from; without it a copy in another log
        // would look like a second run in the same one.
        LogReader reader(totals, merge, i);
        reader.feed(LogHeader + logs[i]);
        reader.finish();
    }
    return cellsOf(totals);
}

struct MergeCase
{
    const char *name;
    std::vector<std::string> logs;
    std::vector<Cell> cells;
    friend void PrintTo(const MergeCase &c, std::ostream *os) { *os << c.name; }
};

class Merge : public testing::TestWithParam<MergeCase>
{
};

TEST_P(Merge, CountsALineOfTwoLogsOnce)
{
    EXPECT_EQ(mergedCells(GetParam().logs), GetParam().cells);
}

// One line each, an hour of Fix and ten minutes of Mail. Joined with + they make longer logs.
const std::string Laptop = logLine({2024, 5, 6, 10, 0, 0}, "Fix", 3600);
const std::string Desktop = logLine({2024, 5, 6, 15, 0, 0}, "Mail", 600);

// Two equal lines in one log and one in the other give 2 runs, 7200 seconds, whichever log comes
// first. A length of 3599 instead of 3600 makes another run, and the sum is 7199. Task names
// differ by case. In a cell the fourth value marks a reset and the fifth is the part of the time
// added by hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    testing::Values(
        MergeCase{"EachMachinesOwnRuns",
                  {Laptop, Desktop},
                  {{date(2024, 5, 6), "Fix", 3600}, {date(2024, 5, 6), "Mail", 600}}},
        // The tasks in the order of their first line, the first log's first.
        MergeCase{"TasksInTheOrderOfTheLogs",
                  {Desktop, Laptop},
                  {{date(2024, 5, 6), "Mail", 600}, {date(2024, 5, 6), "Fix", 3600}}},
        MergeCase{"ALineCopiedToTheOtherLog",
                  {Laptop + Desktop, Desktop},
                  {{date(2024, 5, 6), "Fix", 3600}, {date(2024, 5, 6), "Mail", 600}}},
        MergeCase{"TheSameLogTwice", {Laptop, Laptop}, {{date(2024, 5, 6), "Fix", 3600}}},
        MergeCase{
            "ThreeLogsOfOneLine", {Laptop, Laptop, Laptop}, {{date(2024, 5, 6), "Fix", 3600}}},
        // The clock's separator is the machine's; the time is the same.
        MergeCase{"AnotherTimeSeparator",
                  {Laptop, logLine({2024, 5, 6, 10, 0, 0}, "Fix", 3600, ".")},
                  {{date(2024, 5, 6), "Fix", 3600}}},
        MergeCase{"AnotherLength",
                  {Laptop, logLine({2024, 5, 6, 10, 0, 0}, "Fix", 3599)},
                  {{date(2024, 5, 6), "Fix", 7199}}},
        MergeCase{"AnotherTime",
                  {Laptop, logLine({2024, 5, 6, 10, 0, 1}, "Fix", 3600)},
                  {{date(2024, 5, 6), "Fix", 7200}}},
        MergeCase{"AnotherTask",
                  {Laptop, logLine({2024, 5, 6, 10, 0, 0}, "fix", 3600)},
                  {{date(2024, 5, 6), "Fix", 3600}, {date(2024, 5, 6), "fix", 3600}}},
        // A log that holds a line twice holds two runs.
        MergeCase{
            "TwiceInTheFirstLog", {Laptop + Laptop, Laptop}, {{date(2024, 5, 6), "Fix", 7200}}},
        MergeCase{
            "TwiceInTheSecondLog", {Laptop, Laptop + Laptop}, {{date(2024, 5, 6), "Fix", 7200}}},
        MergeCase{"TwiceInOneLogAlone",
                  {Laptop + Laptop, Desktop},
                  {{date(2024, 5, 6), "Fix", 7200}, {date(2024, 5, 6), "Mail", 600}}},
        MergeCase{"AddedTimeInBoth",
                  {addedLine({2024, 5, 6, 9, 0, 0}, "Fix", 600),
                   addedLine({2024, 5, 6, 9, 0, 0}, "Fix", 600)},
                  {{date(2024, 5, 6), "Fix", 600, false, 600}}},
        MergeCase{"ResetInBoth",
                  {resetLine({2024, 5, 6, 9, 0, 0}, "Fix") + Laptop,
                   resetLine({2024, 5, 6, 9, 0, 0}, "Fix")},
                  {{date(2024, 5, 6), "Fix", 3600, true}}}),
    [](const testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.name); });

} // namespace
