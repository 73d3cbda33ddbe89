/*
 * Checks the plain-text table of a report by comparing it with the exact text expected. The tests
 * build a log in memory, read it into totals with totalsOf and hand those to reportTable, so no
 * file is opened and no program started. Totals are made in UTC by default, which keeps the host's
 * time zone out of the results. Longer tests cover the order of the blocks, the alignment of times
 * and the list of logs, while small logs with their tables run as parameters of a single test.
 */
#include "ReportTable.h"
#include "DisplayWidth.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// The run that ends on 7 May at 00:30 gives 1800 seconds to each of its two days. The names mix
// Latin, Cyrillic and Chinese, so that bytes, characters and terminal columns all differ.
const std::string Week = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix the build", 5400) +
                         logLine({2024, 5, 6, 10, 0, 0}, "Отчёт для клиента", 1200) +
                         logLine({2024, 5, 7, 0, 30, 0}, "Fix the build", 3600) +
                         resetLine({2024, 5, 7, 11, 0, 0}, "Отчёт для клиента") +
                         logLine({2024, 5, 7, 12, 0, 0}, "漢字", 600);

// 7200 + 1200 seconds make 2:20:00 on the first day, 1800 + 600 make 0:40:00 on the second, and
// the period has 3:00:00. The longest name is 17 columns wide and sets the column of the times in
// all blocks. With no period given, the last heading runs from the first day with records to the
// last.
TEST(Table, ListsEachDayThenThePeriod)
{
    EXPECT_EQ(reportTable(totalsOf(Week)), "2024-05-06 Mon\n"
                                           "  Fix the build      2:00:00\n"
                                           "  Отчёт для клиента  0:20:00\n"
                                           "  Day total          2:20:00\n"
                                           "\n"
                                           "2024-05-07 Tue\n"
                                           "  Fix the build      0:30:00\n"
                                           "  Отчёт для клиента  0:00:00  (reset)\n"
                                           "  漢字               0:10:00\n"
                                           "  Day total          0:40:00\n"
                                           "\n"
                                           "2024-05-06 to 2024-05-07\n"
                                           "  Fix the build      2:30:00\n"
                                           "  Отчёт для клиента  0:20:00\n"
                                           "  漢字               0:10:00\n"
                                           "  Total              3:00:00\n");
}

// Every time ends in the same terminal column, whatever the names' scripts
// and however long the times are.
TEST(Table, TimesLineUpOnATerminal)
{
    // The run of 360000 seconds is 100 hours and reaches back to 26 May, so it fills rows on five
    // days. Its total, 100:00:00, is the widest time and must shift the shorter ones in the other
    // blocks too.
    const std::string log =
        Week + logLine({2024, 5, 8, 23, 0, 0}, "Ёжик в тумане", 36000) +
        logLine({2024, 5, 8, 23, 30, 0}, "e\xCC\x81tude", 5) + // e and a combining accent
        logLine({2024, 5, 30, 23, 59, 59}, "ＡＢ", 360000);
    std::istringstream table(reportTable(totalsOf(log)));
    std::vector<std::size_t> ends;
    for (std::string line; std::getline(table, line);) {
        // Rows of tasks and totals are indented by two spaces and headings are not, which is
        // enough to tell them apart.
        if (line.rfind("  ", 0) != 0)
            continue; // a heading or the blank line between days
        // The marker stands after the time, so it is cut off before the end of the row is
        // measured.
        const std::size_t marker = line.find("  (reset)");
        const std::string row = marker == std::string::npos ? line : line.substr(0, marker);
        // Measured in terminal columns, since bytes would mislead: "ＡＢ" is six bytes in UTF-8 but
        // four columns.
        ends.push_back(displayWidth(row));
    }
    // Keeps the loop below from passing on an empty or nearly empty list; this log gives 27 rows.
    ASSERT_GT(ends.size(), 20u);
    for (const std::size_t end : ends)
        EXPECT_EQ(end, ends.front());
    // A full-width name takes two columns a character.
    EXPECT_NE(
        reportTable(totalsOf(log)).find("  ＡＢ" + std::string(17 - 4 + 2, ' ') + "100:00:00\n"),
        std::string::npos);
}

// The paths are only printed, so they need not exist. The escape character becomes a question mark
// and the rest of the sequence stays as plain text, so a folder's name cannot clear the terminal.
TEST(Table, NamesTheLogsItWasGiven)
{
    EXPECT_EQ(reportTable(totalsOf(LogHeader + logLine({2024, 5, 8, 10, 0, 0}, "Fix", 60)),
                          {"/home/me/log.txt", "/sync/desk\x1B[2J/log.txt"}),
              "Logs read\n"
              "  /home/me/log.txt\n"
              "  /sync/desk?[2J/log.txt\n"
              "\n"
              "2024-05-08 Wed\n"
              "  Fix        0:01:00\n"
              "  Day total  0:01:00\n"
              "\n"
              "2024-05-08\n"
              "  Fix        0:01:00\n"
              "  Total      0:01:00\n");
    // Nothing to list, and so no heading either.
    EXPECT_EQ(reportTable(totalsOf(LogHeader), {"a", "b"}), "");
}

// A log and a period with the whole table they must give; an empty table means that reportTable
// returns an empty string.
struct TableCase
{
    // Used as the test's name, so it has to be unique and without spaces or punctuation.
    const char *name;
    std::string log;
    Period period;
    std::string table;
    // Lets GoogleTest show the case by its name instead of the bytes of the struct.
    friend void PrintTo(const TableCase &c, std::ostream *os) { *os << c.name; }
};

class SmallTable : public testing::TestWithParam<TableCase>
{
};

TEST_P(SmallTable, IsAsShown)
{
    const TableCase &c = GetParam();
    EXPECT_EQ(reportTable(totalsOf(c.log, c.period)), c.table);
}

// A log without time in the period gives no text at all, not even a heading. A week is headed by
// its own bounds, 6 to 12 May, although only the 8th has a record. In the last case 600 + 3600
// seconds make 1:10:00, and with -5405 for the other task the total is -1205, or -0:20:05; the
// later reset leaves the time added by hand in place. The minus sign widens the column, so
// positive times move right by one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallTable,
    testing::Values(TableCase{"EmptyLog", "", Period::all(), ""},
                    TableCase{"OnlyTheHeader", LogHeader, Period::all(), ""},
                    TableCase{"NothingToday", Week, Period::dayOf(date(2024, 5, 8)), ""},
                    TableCase{"OnlyUnreadableLines", LogHeader + "a note\r\n", Period::all(), ""},
                    TableCase{"OneDay", Week, Period::dayOf(date(2024, 5, 6)),
                              "2024-05-06 Mon\n"
                              "  Fix the build      2:00:00\n"
                              "  Отчёт для клиента  0:20:00\n"
                              "  Day total          2:20:00\n"
                              "\n"
                              "2024-05-06\n"
                              "  Fix the build      2:00:00\n"
                              "  Отчёт для клиента  0:20:00\n"
                              "  Total              2:20:00\n"},
                    TableCase{"TheWeekAsAPeriod", logLine({2024, 5, 8, 10, 0, 0}, "Fix", 60),
                              Period::weekOf(date(2024, 5, 8)),
                              "2024-05-08 Wed\n"
                              "  Fix        0:01:00\n"
                              "  Day total  0:01:00\n"
                              "\n"
                              "2024-05-06 to 2024-05-12\n"
                              "  Fix        0:01:00\n"
                              "  Total      0:01:00\n"},
                    TableCase{"NoTaskAndControlCharacters",
                              logLine({2024, 5, 8, 10, 0, 0}, "", 60) +
                                  logLine({2024, 5, 8, 11, 0, 0}, "a\x1B[2Jb\tc", 60),
                              Period::all(),
                              "2024-05-08 Wed\n"
                              "  (no task)  0:01:00\n"
                              "  a?[2Jb?c   0:01:00\n"
                              "  Day total  0:02:00\n"
                              "\n"
                              "2024-05-08\n"
                              "  (no task)  0:01:00\n"
                              "  a?[2Jb?c   0:01:00\n"
                              "  Total      0:02:00\n"},
                    TableCase{"TimeAddedAndTakenAway",
                              logLine({2024, 5, 8, 10, 0, 0}, "Fix", 600) +
                                  addedLine({2024, 5, 8, 11, 0, 0}, "Fix", 3600) +
                                  addedLine({2024, 5, 8, 11, 0, 0}, "Mail", -5405) +
                                  resetLine({2024, 5, 8, 12, 0, 0}, "Mail"),
                              Period::all(),
                              "2024-05-08 Wed\n"
                              "  Fix         1:10:00  (added)\n"
                              "  Mail       -1:30:05  (reset, added)\n"
                              "  Day total  -0:20:05\n"
                              "\n"
                              "2024-05-08\n"
                              "  Fix         1:10:00\n"
                              "  Mail       -1:30:05\n"
                              "  Total      -0:20:05\n"}),
    [](const testing::TestParamInfo<TableCase> &info) { return std::string(info.param.name); });

} // namespace
