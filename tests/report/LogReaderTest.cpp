/*
 * Feeds whole logs to a LogReader and compares the resulting CSV reports. The same records must
 * give the same report whatever line ends they have, whatever damaged lines stand between them and
 * however the bytes are cut into chunks. The reader also counts the lines it couldn't read and
 * keeps the number of the first. finish() has to follow the last feed(), or a last line without an
 * end would be missed.
 */
#include "ReportCsv.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Three lines, which the expected line numbers below rely on. The second is an hour's run ending
// at 00:30, so it crosses midnight.
const std::string Records = logLine({2024, 5, 1, 10, 0, 0}, "Fix", 600) +
                            logLine({2024, 5, 2, 0, 30, 0}, "Отчёт", 3600) +
                            resetLine({2024, 5, 2, 9, 0, 0}, "Fix");

// The same log with other line ends.
std::string withLineEnds(const std::string &log, const std::string &end)
{
    return std::regex_replace(log, std::regex("\r\n"), end);
}

TEST(LineEnds, CrLfLfAndCrGiveTheSameReport)
{
    const std::string expected = reportCsv(totalsOf(LogHeader + Records));
    // Guards the comparisons below: two reports with nothing but the column heads would be equal
    // as well.
    ASSERT_NE(expected, "date,task,seconds\r\n");
    for (const char *end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string log = withLineEnds(LogHeader + Records, end);
        EXPECT_EQ(reportCsv(totalsOf(log)), expected);
        // Without the last line end too.
        EXPECT_EQ(reportCsv(totalsOf(log.substr(0, log.size() - std::strlen(end)))), expected);
    }
}

struct CountCase
{
    const char *name;
    std::string log;
    std::uint64_t unreadable;
    // Lines are numbered from 1; 0 means that none was unreadable.
    std::uint64_t first;
    friend void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }
};

class Unreadable : public testing::TestWithParam<CountCase>
{
};

TEST_P(Unreadable, LinesAreCountedAndLeftOut)
{
    const CountCase &c = GetParam();
    ReportTotals totals(Period::all());
    LogReader reader(totals);
    reader.feed(c.log);
    reader.finish();
    EXPECT_EQ(reader.unreadableLines(), c.unreadable);
    EXPECT_EQ(reader.firstUnreadableLine(), c.first);
    // The lines that read still count, whatever stands between them.
    EXPECT_EQ(reportCsv(totals), reportCsv(totalsOf(LogHeader + Records)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unreadable,
    testing::Values(
        CountCase{"None", LogHeader + Records, 0, 0},
        CountCase{"BlankLinesAreNotCounted", "\r\n" + LogHeader + "\r\n  \r\n" + Records, 0, 0},
        CountCase{"HeaderTwice", LogHeader + Records + LogHeader, 0, 0},
        CountCase{"NoHeader", Records, 0, 0},
        CountCase{"ByteOrderMark", "\xEF\xBB\xBF" + LogHeader + Records, 0, 0},
        CountCase{"ByteOrderMarkBeforeARecord", "\xEF\xBB\xBF" + Records, 0, 0},
        CountCase{"HandEdits",
                  LogHeader + "monday: fixed the build\r\n" + Records +
                      "2024-02-30 10:00:00   00:00:10   00:00:10   Fix\r\n",
                  2, 2},
        CountCase{"ZeroBytes", LogHeader + std::string(40, '\0') + "\r\n" + Records, 1, 2},
        CountCase{"ByteOrderMarkLaterIsDamage", LogHeader + "\xEF\xBB\xBF\r\n" + Records, 1, 2},
        CountCase{"DamagedTail", LogHeader + Records + "2024-05-03 10:0", 1, 5},
        CountCase{"InvalidUtf8",
                  LogHeader + Records + "2024-05-03 10:00:00   00:00:10   00:00:10   \xC3\x28\r\n",
                  1, 5}),
    [](const testing::TestParamInfo<CountCase> &info) { return std::string(info.param.name); });

TEST(Chunks, GiveTheSameTotalsAsOnePiece)
{
    // The bad line is the fifth, after the header and three records. The records repeated after it
    // show that reading goes on, and within one log they count again.
    const std::string log = LogHeader + Records + "bad line\r\n" + Records;
    const std::string expected = reportCsv(totalsOf(log));
    // A size of 1 parts each CR from its LF and each character of several bytes. The last chunk
    // may be shorter, as substr() stops at the end.
    for (std::size_t size : {1, 2, 3, 7, 64}) {
        ReportTotals totals(Period::all());
        LogReader reader(totals);
        for (std::size_t at = 0; at < log.size(); at += size)
            reader.feed(std::string_view(log).substr(at, size));
        reader.finish();
        EXPECT_EQ(reportCsv(totals), expected) << size;
        EXPECT_EQ(reader.unreadableLines(), 1u) << size;
        EXPECT_EQ(reader.firstUnreadableLine(), 5u) << size;
    }
}

} // namespace
