/*
 * Checks that readLogLine() sorts a line of the activity log into record, header, blank or
 * unreadable, and that it fills a LogRecord correctly. Lines made by ActivityLog::recordLine() go
 * through the reader and must come back with the same end time, run and task, which ties the
 * writer's format to the reader's. Hand-written lines cover time added or taken away, reset lines
 * and lines trimmed by an editor. The damaged ones set the limits: a line that breaks the format
 * is refused as a whole, not read in part.
 */
#include "LogLine.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono;

namespace {

// Lines written by the log itself read back as what was written.
struct WrittenCase
{
    const char *name;
    LocalTime when;
    std::string task;
    std::int32_t run;
    // Written into the line but not compared after reading. The cases with odd totals check that
    // the column doesn't keep the line from being read.
    std::int32_t total;
    // Stands between hours, minutes and seconds of the clock time. It may be a letter, a blank or
    // a character of several bytes, but the same one must stand in both places.
    std::string separator;
    friend void PrintTo(const WrittenCase &c, std::ostream *os) { *os << c.name; }
};

class WrittenLine : public testing::TestWithParam<WrittenCase>
{
};

TEST_P(WrittenLine, ReadsBackAsWritten)
{
    const WrittenCase &c = GetParam();
    const std::string line = ActivityLog::recordLine(c.when, c.task, c.run, c.total, c.separator);
    LogRecord record;
    // ASSERT, not EXPECT: after a failed read the fields of the record would mean nothing.
    ASSERT_EQ(readLogLine(line, record), LogLineKind::Record) << line;
    EXPECT_EQ(record.end, local_days(date(c.when.year, c.when.month, c.when.day)) +
                              hours(c.when.hour) + minutes(c.when.minute) + seconds(c.when.second));
    EXPECT_EQ(record.run, seconds(c.run));
    EXPECT_EQ(record.task, c.task);
    // Guards the names that hold the word RESET: neither a name that goes on after the word nor a
    // line with a run above zero is a reset.
    EXPECT_FALSE(record.reset);
}

// The hours column grows past two digits: 360000 seconds are 100:00:00, and the longest run,
// 2147483647 seconds, is 596523:14:07. A total of -5405 seconds is negative in its hours, minutes
// and seconds alike, while -90 has no hours to carry a sign. Blanks at the start and end of a task
// belong to its name and must survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenLine,
    testing::Values(
        WrittenCase{"Plain", {2024, 5, 1, 14, 3, 7}, "Fix", 25, 125, ":"},
        WrittenCase{"FullStop", {2024, 5, 1, 14, 3, 7}, "Fix", 25, 125, "."},
        WrittenCase{"Hyphen", {2024, 5, 1, 14, 3, 7}, "Fix", 25, 125, "-"},
        WrittenCase{"Letter", {2024, 5, 1, 9, 9, 9}, "Fix", 25, 125, "h"},
        WrittenCase{"Blank", {2024, 5, 1, 9, 9, 9}, "Fix", 25, 125, " "},
        WrittenCase{"NonAsciiSeparator", {2024, 5, 1, 9, 9, 9}, "Fix", 25, 125, "\u00B7"},
        WrittenCase{"Cyrillic", {2024, 12, 31, 23, 59, 59}, "Отчёт для клиента", 3600, 7200, ":"},
        WrittenCase{"NoTaskSelected", {2024, 5, 1, 0, 0, 0}, "", 5, 5, ":"},
        WrittenCase{"HundredHourTotal", {2024, 5, 1, 14, 3, 7}, "Big", 1, 360000, ":"},
        WrittenCase{"HundredHourRun", {2024, 5, 1, 14, 3, 7}, "Long", 360000, 360000, ":"},
        WrittenCase{"LongestRun",
                    {2024, 5, 1, 14, 3, 7},
                    "x",
                    std::numeric_limits<std::int32_t>::max(),
                    0,
                    ":"},
        WrittenCase{"NegativeTotal", {2024, 5, 1, 14, 3, 7}, "Odd", 30, -90, ":"},
        WrittenCase{"WholeNegativeTotal", {2024, 5, 1, 14, 3, 7}, "Odd", 30, -5405, ":"},
        WrittenCase{"BlanksInTask", {2024, 5, 1, 14, 3, 7}, "  a   b  ", 30, 30, ":"},
        WrittenCase{"LeapDay", {2024, 2, 29, 12, 0, 0}, "Leap", 30, 30, ":"},
        WrittenCase{"ResetWordWithinName", {2024, 5, 1, 1, 2, 3}, "RESET    RESET x", 0, 0, ":"},
        WrittenCase{"ResetNameWithRun", {2024, 5, 1, 1, 2, 3}, "Fix    RESET", 10, 10, ":"}),
    [](const testing::TestParamInfo<WrittenCase> &info) { return std::string(info.param.name); });

// The mark is the word RESET after four blanks at the end of the task, together with a run of
// zero. It is cut off the name, so "Fix    RESET" gives the task "Fix".
TEST(ResetLine, IsARecordOfItsTaskWithNoTime)
{
    const std::string line = ActivityLog::recordLine({2024, 5, 1, 14, 3, 7}, "Fix    RESET", 0, 0);
    LogRecord record;
    ASSERT_EQ(readLogLine(line, record), LogLineKind::Record);
    EXPECT_TRUE(record.reset);
    EXPECT_EQ(record.task, "Fix");
    EXPECT_EQ(record.run, seconds(0));
}

struct AddedCase
{
    const char *name;
    std::string run;
    // Signed, unlike the run of an ordinary line: below zero means time taken away.
    long long seconds;
    friend void PrintTo(const AddedCase &c, std::ostream *os) { *os << c.name; }
};

class AddedLine : public testing::TestWithParam<AddedCase>
{
};

// Time added by hand, or taken away: the run column is the amount.
TEST_P(AddedLine, IsARecordOfItsAmount)
{
    const AddedCase &c = GetParam();
    // The four blanks and ADDED turn the run column into an amount. The total is left at zero in
    // all these cases, so it can't be the source of the result.
    const std::string line = "2024-05-01 14:03:07   " + c.run + "   00:00:00   Fix    ADDED";
    LogRecord record;
    ASSERT_EQ(readLogLine(line, record), LogLineKind::Record) << line;
    EXPECT_TRUE(record.added);
    EXPECT_FALSE(record.reset);
    EXPECT_EQ(record.task, "Fix");
    EXPECT_EQ(record.run, seconds(c.seconds));
}

// One leading sign covers the whole amount, and a sign in each field gives the same: -01:02:05 and
// -01:-02:-05 are both -(3600 + 120 + 5) = -3725. Under an hour the sign may stand at the minutes
// alone, as in 00:-30:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddedLine,
    testing::Values(AddedCase{"Added", "00:30:00", 1800},
                    AddedCase{"TakenAwayWithOneSign", "-01:02:05", -3725},
                    AddedCase{"TakenAwayUnderAnHour", "-00:30:00", -1800},
                    // As "%.2d" writes each field of a negative count.
                    AddedCase{"TakenAwayWithASignInEachField", "-01:-02:-05", -3725},
                    AddedCase{"TakenAwayMinutesOnly", "00:-30:00", -1800},
                    AddedCase{"Nothing", "00:00:00", 0},
                    AddedCase{"HundredHours", "-100:00:00", -360000}),
    [](const testing::TestParamInfo<AddedCase> &info) { return std::string(info.param.name); });

// Ties the reader to the writer's real output for a negative amount, where the table above relies
// on lines typed by hand.
TEST(AddedLine, ReadsAsTheLogWritesAnAmountTakenAway)
{
    const std::string line =
        ActivityLog::recordLine({2024, 5, 1, 14, 3, 7}, "Звіт    ADDED", -3725, -3725);
    LogRecord record;
    ASSERT_EQ(readLogLine(line, record), LogLineKind::Record) << line;
    EXPECT_TRUE(record.added);
    EXPECT_EQ(record.task, "Звіт");
    EXPECT_EQ(record.run, seconds(-3725));
}

TEST(SpecialLines, HeaderAndBlankLinesAreNoRecords)
{
    LogRecord record;
    EXPECT_EQ(readLogLine(ActivityLog::Header, record), LogLineKind::Header);
    for (const char *blank : {"", " ", "   \t "})
        EXPECT_EQ(readLogLine(blank, record), LogLineKind::Blank) << '"' << blank << '"';
    // The header must match to its end; with more text after it the line is neither header nor
    // record.
    EXPECT_EQ(readLogLine(std::string(ActivityLog::Header) + " x", record),
              LogLineKind::Unreadable);
}

// A line whose empty task lost its three blanks to an editor.
TEST(TrimmedLine, ReadsAsNoTask)
{
    LogRecord record;
    ASSERT_EQ(readLogLine("2024-05-01 14:03:07   00:00:25   00:00:25", record),
              LogLineKind::Record);
    EXPECT_EQ(record.task, "");
    EXPECT_EQ(record.run, seconds(25));
}

struct DamagedCase
{
    const char *name;
    std::string line;
    friend void PrintTo(const DamagedCase &c, std::ostream *os) { *os << c.name; }
};

class DamagedLine : public testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedLine, DoesNotRead)
{
    LogRecord record;
    EXPECT_EQ(readLogLine(GetParam().line, record), LogLineKind::Unreadable) << GetParam().line;
}

// Ends in the task, so bytes appended to it land in the task and leave the columns before it
// intact.
const std::string Good = "2024-05-01 14:03:07   00:00:25   00:02:05   Fix";

// Each line strays from the format in some column. Dates are checked against the calendar, so 29
// February fails in 2023 but reads in 2024. A minus sign in the run is refused without the ADDED
// mark, even on a run of zero. 596524:00:00 is 2147486400 seconds, just past what 32 signed bits
// hold. Zero bytes are built with std::string(1, '\0'), since a literal turned into a string would
// end at the first one. Bytes that aren't valid UTF-8 spoil the line, in the task and in the
// separator alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLine,
    testing::Values(
        DamagedCase{"HandWritten", "worked on Fix all morning"},
        DamagedCase{"NoSuchDay", "2024-02-30 14:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"NoLeapDay", "2023-02-29 14:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"MonthThirteen", "2024-13-01 14:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"DayZero", "2024-05-00 14:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"Hour24", "2024-05-01 24:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"Minute60", "2024-05-01 14:60:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"Second60", "2024-05-01 14:03:60   00:00:25   00:02:05   Fix"},
        DamagedCase{"TwoSeparators", "2024-05-01 14:03.07   00:00:25   00:02:05   Fix"},
        DamagedCase{"DigitSeparator", "2024-05-01 14003007   00:00:25   00:02:05   Fix"},
        DamagedCase{"NoSeparator", "2024-05-01 140307   00:00:25   00:02:05   Fix"},
        DamagedCase{"TwoCharacterSeparator", "2024-05-01 14::03::07   00:00:25   00:02:05   Fix"},
        DamagedCase{"SlashedDate", "2024/05/01 14:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"ShortYear", "24-05-01 14:03:07   00:00:25   00:02:05   Fix"},
        DamagedCase{"OneDigitHourOfRun", "2024-05-01 14:03:07   0:00:25   00:02:05   Fix"},
        DamagedCase{"RunMinutes60", "2024-05-01 14:03:07   00:60:00   00:02:05   Fix"},
        DamagedCase{"RunOneDigitSeconds", "2024-05-01 14:03:07   00:00:5   00:02:05   Fix"},
        DamagedCase{"NegativeRun", "2024-05-01 14:03:07   -01:00:00   00:02:05   Fix"},
        DamagedCase{"NegativeRunOfNoTime", "2024-05-01 14:03:07   -00:00:00   00:02:05   Fix"},
        DamagedCase{"NegativeRunInItsMinutes", "2024-05-01 14:03:07   00:-30:00   00:02:05   Fix"},
        DamagedCase{"AddedBeyondAnyCount",
                    "2024-05-01 14:03:07   -596524:00:00   00:02:05   Fix    ADDED"},
        DamagedCase{"RunBeyondAnyCount", "2024-05-01 14:03:07   596524:00:00   00:02:05   Fix"},
        DamagedCase{"TenDigitHours", "2024-05-01 14:03:07   1000000000:00:00   00:02:05   Fix"},
        DamagedCase{"RunInMinutes", "2024-05-01 14:03:07   25   00:02:05   Fix"},
        DamagedCase{"TotalMissing", "2024-05-01 14:03:07   00:00:25"},
        DamagedCase{"TotalBroken", "2024-05-01 14:03:07   00:00:25   00:02   Fix"},
        DamagedCase{"TwoBlanksBeforeTask", "2024-05-01 14:03:07   00:00:25   00:02:05  Fix"},
        DamagedCase{"TabsForBlanks", "2024-05-01 14:03:07\t00:00:25\t00:02:05\tFix"},
        DamagedCase{"ZeroByteInTask", Good + std::string(1, '\0') + "x"},
        DamagedCase{"ZeroByteInDate", "2024-05-01 14" + std::string(1, '\0') + "03" +
                                          std::string(1, '\0') + "07   00:00:25   00:02:05   Fix"},
        DamagedCase{"Windows1251Task", Good + "\xCE\xF2\xF7\xB8\xF2"},
        DamagedCase{"LoneContinuationByte", Good + "\x80"},
        DamagedCase{"CutSequence", Good + "\xD0"}, DamagedCase{"OverlongSlash", Good + "\xC0\xAF"},
        DamagedCase{"Surrogate", Good + "\xED\xA0\x80"},
        DamagedCase{"BeyondUnicode", Good + "\xF4\x90\x80\x80"},
        DamagedCase{"InvalidSeparator", "2024-05-01 14\xFF"
                                        "03\xFF"
                                        "07   00:00:25   00:02:05   Fix"}),
    [](const testing::TestParamInfo<DamagedCase> &info) { return std::string(info.param.name); });

} // namespace
