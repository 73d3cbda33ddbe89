/*
 * Runs whole reports through runReport and checks the status, the output and the error text
 * together. A test first writes log bytes into the fixture's temporary folder, then passes
 * arguments to run(), which supplies a fixed date and the default log's path and hands back what
 * was written to both streams. The tests go from good reports, through logs with unreadable lines
 * or no entries, to missing logs, bad arguments and output that fails. Several also list the
 * folder afterwards, as a report must leave no stray files.
 */
#include "ReportCommand.h"
#include "ReportLogs.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A Tuesday, passed in place of the clock's date so that "today" selects the same day whenever the
// tests run.
const std::chrono::local_days Today = date(2024, 5, 7);

const std::string Log = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix", 5400) +
                        "a hand-written note\r\n" + logLine({2024, 5, 7, 0, 30, 0}, "Отчёт", 3600) +
                        "2024-05-07 10:00:00   00:0\r\n" + resetLine({2024, 5, 7, 11, 0, 0}, "Fix");

struct Outcome
{
    // 0 for a report that was made, 1 when the log cannot be read or the output cannot be written,
    // 2 for bad arguments.
    int status;
    std::string out;
    std::string err;
};

class ReportCommand : public testing::Test
{
protected:
    // The arguments are views, so the strings behind them must live until the call returns.
    // Temporaries inside the call expression do, and the Outcome holds its own copies of the text.
    Outcome run(std::vector<std::string_view> arguments)
    {
        std::ostringstream out, err;
        const int status = runReport(arguments, Today, defaultLog, out, err);
        return {status, out.str(), err.str()};
    }

    // Must stay declared before defaultLog, whose initializer uses it: members are initialized in
    // order of declaration.
    TempDirectory dir;
    std::filesystem::path defaultLog = dir / "log.txt";
};

TEST_F(ReportCommand, ReadsTheProgramsLogUnlessOneIsNamed)
{
    writeBytes(defaultLog, Log);
    writeBytes(dir / "other.txt", LogHeader + logLine({2024, 5, 7, 12, 0, 0}, "Other", 60));
    // With no --log given, the report comes from the path passed as defaultLog.
    const Outcome own = run({"--csv"});
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.out, "date,task,seconds\r\n"
                       "2024-05-06,Fix,5400\r\n"
                       "2024-05-06,Отчёт,1800\r\n"
                       "2024-05-07,Отчёт,1800\r\n");
    const std::string other = (dir / "other.txt").string();
    EXPECT_EQ(run({"--log", other, "--csv"}).out, "date,task,seconds\r\n2024-05-07,Other,60\r\n");
    // Read only: the files are as they were, and no other file was made.
    EXPECT_EQ(readBytes(defaultLog), Log);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"log.txt", "other.txt"}));
}

TEST_F(ReportCommand, CountsTheLinesThatDoNotReadInOneLine)
{
    writeBytes(defaultLog, Log);
    const Outcome today = run({"today"});
    EXPECT_EQ(today.status, 0);
    EXPECT_EQ(today.err,
              "hourwick: 2 lines of the log did not read and are left out (the first is line 3)\n");
    // Fix came first in the log, though only its Reset falls on the day.
    EXPECT_EQ(today.out, "2024-05-07 Tue\n"
                         "  Fix        0:00:00  (reset)\n"
                         "  Отчёт      0:30:00\n"
                         "  Day total  0:30:00\n"
                         "\n"
                         "2024-05-07\n"
                         "  Fix        0:00:00\n"
                         "  Отчёт      0:30:00\n"
                         "  Total      0:30:00\n");
    writeBytes(defaultLog, LogHeader + "x\r\n");
    EXPECT_EQ(run({}).err,
              "hourwick: 1 line of the log did not read and is left out (the first is line 2)\n");
}

// An empty log, the header alone, or a period with nothing in it: no table
// at all, and the CSV's header row alone.
TEST_F(ReportCommand, NothingToReportGivesAnEmptyReport)
{
    // The last case has an entry, but its 5400 seconds run from 08:00 to 09:30 on 6 May, so none
    // of it falls on 7 May.
    const struct
    {
        std::string log;
        std::vector<std::string_view> period;
    } cases[] = {{std::string(), {}},
                 {LogHeader, {}},
                 {LogHeader, {"today"}},
                 {LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix", 5400), {"today"}}};
    for (const auto &c : cases) {
        writeBytes(defaultLog, c.log);
        // A copy, since the case is const and --csv is appended for the second run.
        std::vector<std::string_view> arguments = c.period;
        const Outcome table = run(arguments);
        EXPECT_EQ(table.status, 0);
        EXPECT_EQ(table.out, "") << c.log;
        EXPECT_EQ(table.err, "");
        arguments.push_back("--csv");
        const Outcome csv = run(arguments);
        EXPECT_EQ(csv.status, 0);
        EXPECT_EQ(csv.out, "date,task,seconds\r\n") << c.log;
        EXPECT_EQ(csv.err, "");
    }
}

TEST_F(ReportCommand, CsvNamesAreDefusedUnlessRaw)
{
    // The name holds no comma or quote, so the apostrophe is the one change to be seen in the CSV.
    writeBytes(defaultLog, LogHeader + logLine({2024, 5, 7, 9, 0, 0}, "=1+1", 60));
    EXPECT_EQ(run({"--csv"}).out, "date,task,seconds\r\n2024-05-07,'=1+1,60\r\n");
    EXPECT_EQ(run({"--csv", "--raw"}).out, "date,task,seconds\r\n2024-05-07,=1+1,60\r\n");
    // The table is for a terminal, not a spreadsheet: the name as logged.
    EXPECT_NE(run({}).out.find("  =1+1       0:01:00\n"), std::string::npos);
}

TEST_F(ReportCommand, MissingLogIsStatusOne)
{
    const Outcome missing = run({"--csv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "hourwick: there is no log \"" + defaultLog.string() + "\"\n");
    // Asking for a report must not create the log that was missing.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{});
}

TEST_F(ReportCommand, LogThatCannotBeReadIsStatusOne)
{
    // A folder under the log's name does exist, so this gets past the "there is no log" answer and
    // fails at opening instead.
    std::filesystem::create_directory(defaultLog);
    const Outcome folder = run({});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.out, "");
    // rfind with position 0 tests for a prefix. The reason after the colon is left unchecked
    // beyond the message being a single line.
    EXPECT_EQ(folder.err.rfind("hourwick: Cannot open file \"" + defaultLog.string() + "\": ", 0),
              0u)
        << folder.err;
    EXPECT_EQ(std::count(folder.err.begin(), folder.err.end(), '\n'), 1);
}

TEST_F(ReportCommand, BadArgumentsAreStatusTwoBeforeTheLogIsLookedFor)
{
    // No log is written here, so looking for it first would give status 1. The cases are an
    // unknown word, a month 13, a --from without its --to, and a period that ends before it
    // starts.
    for (const std::vector<std::string_view> &arguments :
         std::vector<std::vector<std::string_view>>{
             {"yesterday"},
             {"--from", "2024-13-01", "--to", "2024-12-01"},
             {"--from", "2024-01-01"},
             {"--from", "2024-02-01", "--to", "2024-01-31"}}) {
        const Outcome bad = run(arguments);
        EXPECT_EQ(bad.status, 2) << arguments.front();
        EXPECT_EQ(bad.out, "");
        EXPECT_EQ(bad.err.rfind("hourwick: ", 0), 0u) << bad.err;
        EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
    }
}

TEST_F(ReportCommand, OutputThatCannotBeWrittenIsStatusOne)
{
    writeBytes(defaultLog, Log);
    std::ostringstream out, err;
    // With badbit set, writes to the stream fail from the start. The call is made directly because
    // run() creates streams of its own.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(runReport({}, Today, defaultLog, out, err), 1);
    // Searched for rather than compared whole, since this log also gives the message about its two
    // unreadable lines.
    EXPECT_NE(err.str().find("hourwick: the report could not be written\n"), std::string::npos)
        << err.str();
}

// --output puts the HTML into its file, standard output left empty; a
// file that cannot be written is status one, and said in one line.
TEST_F(ReportCommand, HtmlGoesIntoTheOutputFile)
{
    writeBytes(defaultLog, Log);
    const std::string page = (dir / "week.html").string();
    const Outcome written = run({"--html", "--output", page});
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.out, "");
    // The file must hold the same bytes that --html alone sends to standard output.
    EXPECT_EQ(readBytes(dir / "week.html"), run({"--html"}).out);
    EXPECT_NE(readBytes(dir / "week.html").find("<rect class=\"bar\" data-day=\"2024-05-06\""),
              std::string::npos);

    // The parent folder does not exist, and the last check makes sure that the failed attempt did
    // not create it.
    const std::string nowhere = (dir / "no folder" / "week.html").string();
    const Outcome refused = run({"--html", "--output", nowhere});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    // After the line about the log's damaged lines, one line says why.
    const std::string damaged = "hourwick: 2 lines of the log did not read and are left out (the "
                                "first is line 3)\n";
    // An ASSERT, because substr below throws if the error text is shorter than this prefix.
    ASSERT_EQ(refused.err.rfind(damaged, 0), 0u) << refused.err;
    const std::string why = refused.err.substr(damaged.size());
    EXPECT_EQ(why.rfind("hourwick: ", 0), 0u) << why;
    EXPECT_NE(why.find(nowhere), std::string::npos) << why;
    EXPECT_EQ(std::count(why.begin(), why.end(), '\n'), 1) << why;
    EXPECT_FALSE(std::filesystem::exists(dir / "no folder"));
}

// Of several logs, the message about lines that do not read names each.
TEST_F(ReportCommand, NamesTheLogOfLinesThatDoNotRead)
{
    writeBytes(defaultLog, Log);
    writeBytes(dir / "other.txt", LogHeader + logLine({2024, 5, 7, 12, 0, 0}, "Other", 60));
    const Outcome two =
        run({"--csv", "--log", defaultLog.string(), "--log", (dir / "other.txt").string()});
    EXPECT_EQ(two.status, 0);
    // The second log reads completely and so gets no message. Compare the wording for a single
    // log, which leaves out the path.
    EXPECT_EQ(two.err, "hourwick: 2 lines of the log \"" + defaultLog.string() +
                           "\" did not read and are left out (the first is line 3)\n");
    // The rows of both logs form one list by date, under one header.
    EXPECT_EQ(two.out, "date,task,seconds\r\n"
                       "2024-05-06,Fix,5400\r\n"
                       "2024-05-06,Отчёт,1800\r\n"
                       "2024-05-07,Отчёт,1800\r\n"
                       "2024-05-07,Other,60\r\n");
}

} // namespace
