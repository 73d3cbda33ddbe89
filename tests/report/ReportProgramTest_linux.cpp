// The report of the real program, run as a user runs it: no display, so a
// program that made a window would fail; a scratch home, data and runtime
// folder, so anything it wrote would show.
#include "ReportLogs.h"
#include "TempDirectory.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The result of one run, copied out of the capture files, so it stays as it was when a later run
// truncates them.
struct Outcome
{
    // The exit code, or 128 plus the signal's number for a child that was killed: an abort, signal
    // 6, shows as 134. 127 is what the child returns when execve fails, so it usually means that
    // the program was not found.
    int status = -1;
    std::string out;
    std::string err;
};

// Gives a test its own folders and starts programs inside them. GoogleTest builds a new fixture
// for each test, so the files of one are not the files of another. Inputs belong directly in
// scratch or in further folders below it, because home, data and runtime have to stay empty for
// expectNothingWritten.
class ReportProgram : public testing::Test
{
protected:
    // A derived fixture that overrides this has to call it before it runs a program: the capture
    // files are opened in the output folder, and open does not create a missing folder.
    void SetUp() override
    {
        for (const char *folder : {"home", "data", "runtime", "output"})
            std::filesystem::create_directory(scratch / folder);
        // The XDG specification wants the runtime folder open to its owner alone, mode 0700. A
        // complaint about looser rights would end up in the standard error that the tests compare
        // whole.
        std::filesystem::permissions(scratch / "runtime", std::filesystem::perms::owner_all);
    }

    // Runs a program to its end and returns its status and both streams. The child gets only the
    // environment built here, not that of the test run, so no DISPLAY, TZ or locale of the host
    // reaches it. A test that needs one more variable passes it as "NAME=value" in
    // moreEnvironment.
    Outcome run(const std::filesystem::path &program, const std::vector<std::string> &arguments,
                const std::vector<std::string> &moreEnvironment = {})
    {
        const std::filesystem::path out = scratch / "output" / "out";
        const std::filesystem::path err = scratch / "output" / "err";
        // PATH is there for what the program itself may start; execve below does not search it, so
        // the program has to be given by its path.
        std::vector<std::string> environment{"HOME=" + (scratch / "home").string(),
                                             "XDG_DATA_HOME=" + (scratch / "data").string(),
                                             "XDG_RUNTIME_DIR=" + (scratch / "runtime").string(),
                                             "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
        environment.insert(environment.end(), moreEnvironment.begin(), moreEnvironment.end());
        // By convention the first argument is the program's own path. execve takes pointers to
        // non-const char for historical reasons but leaves the strings alone, which is what allows
        // the casts.
        std::vector<char *> argv{const_cast<char *>(program.c_str())};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        // These pointers lead into the strings of environment, so they are taken only after the
        // last insert: growing the vector moves its strings and would leave earlier pointers
        // dangling. The same holds for arguments, which must outlive the call to execve.
        std::vector<char *> envp;
        for (std::string &variable : environment)
            envp.push_back(variable.data());
        // execve finds the end of both lists by their null pointer.
        envp.push_back(nullptr);

        // The vectors are filled before the fork, so that the child has little more to do than
        // make system calls until execve replaces it.
        const pid_t pid = fork();
        if (pid == 0) {
            // Files take the output instead of pipes: the parent reads nothing until the child has
            // ended, and a child with much to say would block on a full pipe. O_TRUNC drops what
            // the run before wrote, as the same two files serve all runs of a test.
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(outFd, STDOUT_FILENO);
            dup2(errFd, STDERR_FILENO);
            execve(program.c_str(), argv.data(), envp.data());
            // Reached only if execve failed. _exit skips the exit handlers and stream buffers
            // copied from the test process, which exit would run and flush a second time.
            _exit(127);
        }
        int status = 0;
        // The files are complete only once the child has ended, so the wait comes before they are
        // read.
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readBytes(out),
                readBytes(err)};
    }

    // Nothing made in the folders a running program would use.
    void expectNothingWritten()
    {
        // The output folder is left out, because run itself puts the captured streams there. The
        // folder's name is added to a failure, as the three checks are otherwise alike.
        for (const char *folder : {"home", "data", "runtime"})
            EXPECT_EQ(namesIn(scratch / folder), std::vector<std::string>{}) << folder;
    }

    // Declared in the base class, so it is already built when the members of derived fixtures make
    // their paths from it.
    TempDirectory scratch;
    const std::filesystem::path program = HOURWICK_PROGRAM;
};

// Six records after the header, chosen for their edge cases. The run of 3600 seconds that ends on
// 7 May at 00:30 began at 23:30 the day before, so each day gets 1800. Its line has another
// separator and has to read like the others. The reset carries no time, and the last name has both
// a comma and quotes for the CSV to escape.
const std::string Log = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix the build", 5400) +
                        logLine({2024, 5, 6, 10, 0, 0}, "Отчёт для клиента", 1200) +
                        "a line an editor broke\r\n" +
                        logLine({2024, 5, 7, 0, 30, 0}, "Fix the build", 3600, ".") +
                        resetLine({2024, 5, 7, 11, 0, 0}, "Отчёт для клиента") +
                        logLine({2024, 5, 7, 12, 0, 0}, "Client \"A\", phase 2", 600);

const std::string Broken =
    "hourwick: 1 line of the log did not read and is left out (the first is line 4)\n";

// 6 May has 5400 seconds plus the 1800 before midnight, which makes 7200. The task that was only
// reset on 7 May has no time that day and so no row, while the table below does list it.
TEST_F(ReportProgram, WritesTheCsvOfALog)
{
    writeBytes(scratch / "log.txt", Log);
    const Outcome csv =
        run(program, {"--report", "--csv", "--log", (scratch / "log.txt").string()});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out, "date,task,seconds\r\n"
                       "2024-05-06,Fix the build,7200\r\n"
                       "2024-05-06,Отчёт для клиента,1200\r\n"
                       "2024-05-07,Fix the build,1800\r\n"
                       "2024-05-07,\"Client \"\"A\"\", phase 2\",600\r\n");
    // The notice about the unread line goes to standard error, so standard output stays pure CSV,
    // and the status is still 0.
    EXPECT_EQ(csv.err, Broken);
    // Reading must leave the log byte for byte as it was, the broken line included.
    EXPECT_EQ(readBytes(scratch / "log.txt"), Log);
    expectNothingWritten();
}

// With one day as the period, only the part of the night run after midnight counts: 1800 + 0 + 600
// seconds are 2400, or 0:40:00. The broken line is still reported, although it belongs to no day.
// The reset is marked in the day's list but not in the sum of the period, whose heading is a
// single date here.
TEST_F(ReportProgram, WritesTheTableOfAPeriod)
{
    writeBytes(scratch / "log.txt", Log);
    const Outcome table = run(program, {"--report", "--from", "2024-05-07", "--to", "2024-05-07",
                                        "--log", (scratch / "log.txt").string()});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, "2024-05-07 Tue\n"
                         "  Fix the build        0:30:00\n"
                         "  Отчёт для клиента    0:00:00  (reset)\n"
                         "  Client \"A\", phase 2  0:10:00\n"
                         "  Day total            0:40:00\n"
                         "\n"
                         "2024-05-07\n"
                         "  Fix the build        0:30:00\n"
                         "  Отчёт для клиента    0:00:00\n"
                         "  Client \"A\", phase 2  0:10:00\n"
                         "  Total                0:40:00\n");
    EXPECT_EQ(table.err, Broken);
    expectNothingWritten();
}

// Without --log the program has to find the log by itself. The copy also gets its options in
// another order, with the period last, and this must make no difference.
TEST_F(ReportProgram, ReadsTheLogOfItsOwnFolder)
{
    // A copy outside the installation keeps its files beside itself.
    const std::filesystem::path folder = scratch / "copy";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(program, folder / "hourwick");
    writeBytes(folder / "log.txt", Log);
    const Outcome csv = run(folder / "hourwick", {"--csv", "--report", "all"});
    EXPECT_EQ(csv.status, 0);
    // The header is 17 characters and its CR LF takes positions 17 and 18, so the first row starts
    // at 19. A search from 20 skips the header's line end and stops at the end of that row.
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n", 20)),
              "date,task,seconds\r\n2024-05-06,Fix the build,7200");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"hourwick", "log.txt"}));
    EXPECT_EQ(readBytes(folder / "log.txt"), Log);

    // The same copy without its log: a report must say that there is none and exit with 1, not
    // create an empty one. The list of names afterwards shows that only the program is left.
    std::filesystem::remove(folder / "log.txt");
    const Outcome missing = run(folder / "hourwick", {"--report"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "hourwick: there is no log \"" + (folder / "log.txt").string() + "\"\n");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"hourwick"});
    expectNothingWritten();
}

// The user's time zone places the runs: a run across the end of summer time
// is split by its real seconds, and one in a zone without summer time by
// the clock.
TEST_F(ReportProgram, SplitsARunByTheUsersTimeZone)
{
    // The run lasts seven hours and ends at 05:00 local time. The line gives no zone, so the day
    // on which it started depends on TZ.
    writeBytes(scratch / "log.txt",
               LogHeader + "2024-10-27 05:00:00   07:00:00   07:00:00   Fix\r\n");
    const std::vector<std::string> arguments{"--report", "--csv", "--log",
                                             (scratch / "log.txt").string()};
    // In Kyiv the clocks go back from 04:00 to 03:00 that night, so midnight to 05:00 is six real
    // hours: the run began at 23:00 and leaves 3600 seconds for the 26th and 21600 for the 27th.
    // In New York and UTC nothing changes that night, so it began at 22:00 and splits into 7200
    // and 18000.
    const struct
    {
        std::string zone;
        std::string csv;
    } cases[] = {
        {"TZ=Europe/Kyiv", "date,task,seconds\r\n2024-10-26,Fix,3600\r\n2024-10-27,Fix,21600\r\n"},
        {"TZ=America/New_York",
         "date,task,seconds\r\n2024-10-26,Fix,7200\r\n2024-10-27,Fix,18000\r\n"},
        {"TZ=UTC", "date,task,seconds\r\n2024-10-26,Fix,7200\r\n2024-10-27,Fix,18000\r\n"}};
    // run adds the zone after the fixed variables, which hold no TZ of their own. The zone is
    // printed with a failure, since the arguments are the same for all three.
    for (const auto &c : cases) {
        const Outcome csv = run(program, arguments, {c.zone});
        EXPECT_EQ(csv.status, 0) << c.zone;
        EXPECT_EQ(csv.out, c.csv) << c.zone;
        EXPECT_EQ(csv.err, "") << c.zone;
    }
    expectNothingWritten();
}

// A spreadsheet takes a cell that starts with an equals sign as a formula. The CSV therefore puts
// an apostrophe before such a name, and --raw leaves the name as it was logged.
TEST_F(ReportProgram, DefusesFormulasInTheCsvUnlessRaw)
{
    const std::string log =
        LogHeader + logLine({2024, 5, 7, 9, 0, 0}, "=HYPERLINK(\"http://x\",\"y\")", 60);
    writeBytes(scratch / "log.txt", log);
    const std::string path = (scratch / "log.txt").string();
    EXPECT_EQ(run(program, {"--report", "--csv", "--log", path}).out,
              "date,task,seconds\r\n2024-05-07,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",60\r\n");
    // Raw concerns the apostrophe only. The field is still quoted and its inner quotes doubled, as
    // the CSV would not parse otherwise.
    EXPECT_EQ(run(program, {"--report", "--csv", "--raw", "--log", path}).out,
              "date,task,seconds\r\n2024-05-07,\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",60\r\n");
    EXPECT_EQ(readBytes(scratch / "log.txt"), log);
    expectNothingWritten();
}

// A command line that has to fail, with the exact message expected for it.
struct FailureCase
{
    // Becomes the end of the test's name, so it must be unique among the cases and made of letters
    // and digits, as GoogleTest requires.
    const char *name;
    std::vector<std::string> arguments;
    // In the cases below, 1 stands for a log that is not there and 2 for arguments that make no
    // sense.
    int status;
    std::string err;
    // GoogleTest finds this by its name and prints the case with it; without it a failure would
    // show the bytes of the struct.
    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

// ReportProgram is already a testing::Test, so only the parameter's interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class ReportProgramFailure : public ReportProgram, public testing::WithParamInterface<FailureCase>
{
};

// Standard output has to stay empty, so that a script which redirects it never takes an error for
// a report.
TEST_P(ReportProgramFailure, SaysWhyInOneLine)
{
    const FailureCase &c = GetParam();
    const Outcome outcome = run(program, c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
    expectNothingWritten();
}

// The wrong date is well formed but does not exist: February 2024 has 29 days. The lambda at the
// end names the tests after their cases instead of numbering them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportProgramFailure,
    testing::Values(
        FailureCase{"MissingLog",
                    {"--report", "--log", "/nonexistent/log.txt"},
                    1,
                    "hourwick: there is no log \"/nonexistent/log.txt\"\n"},
        FailureCase{"UnknownPeriod",
                    {"--report", "yesterday"},
                    2,
                    "hourwick: unknown report argument \"yesterday\" (periods: today, week, month, "
                    "all, --from D --to D)\n"},
        FailureCase{"BadDate",
                    {"--report", "--from", "2024-02-30", "--to", "2024-03-01"},
                    2,
                    "hourwick: --from \"2024-02-30\" is no date of the form YYYY-MM-DD\n"},
        FailureCase{"FromWithoutTo",
                    {"--report", "--from", "2024-02-01"},
                    2,
                    "hourwick: --from needs --to as well\n"},
        FailureCase{"ToBeforeFrom",
                    {"--report", "--from", "2024-02-02", "--to", "2024-02-01"},
                    2,
                    "hourwick: --to 2024-02-01 is before --from 2024-02-02\n"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// Two machines' logs, a line of the laptop's copied into the desktop's.
class TwoLogs : public ReportProgram
{
protected:
    // The base class makes the folders that run needs, so its SetUp comes first. Both logs lie
    // under sync, outside the folders that have to stay empty.
    void SetUp() override
    {
        ReportProgram::SetUp();
        std::filesystem::create_directories(laptop.parent_path());
        std::filesystem::create_directories(desktop.parent_path());
        // The first record is the one that the desktop's log repeats. The second has a backslash
        // and a control character in its name, to try the escaping of each form, and the third
        // takes 900 seconds away by hand.
        writeBytes(laptop, LogHeader + logLine({2024, 5, 6, 10, 0, 0}, "Fix \"the\" build", 3600) +
                               logLine({2024, 5, 6, 12, 0, 0}, "C:\\temp\x01", 600) +
                               addedLine({2024, 5, 7, 18, 0, 0}, "Fix \"the\" build", -900));
        // The shared record has a different separator here, so the two lines stand for the same
        // run without being equal as bytes.
        writeBytes(desktop, LogHeader +
                                logLine({2024, 5, 6, 10, 0, 0}, "Fix \"the\" build", 3600, ".") +
                                logLine({2024, 5, 7, 9, 0, 0}, "Звіт", 1800) +
                                resetLine({2024, 5, 7, 9, 30, 0}, "Звіт"));
    }

    // Puts both logs before the arguments of the test, the laptop's first. The lists of logs in
    // the table and in the JSON are expected in that order.
    std::vector<std::string> report(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(),
                         {"--report", "--log", laptop.string(), "--log", desktop.string()});
        return arguments;
    }

    // Writes the report's standard output to a file for jq, and gives what jq prints of it.
    std::string jq(const std::string &json, const std::string &filter)
    {
        // A second call overwrites the file, which does no harm since jq has ended by then. With
        // -r jq prints strings without JSON quotes, so the results compare directly with plain
        // text.
        const std::filesystem::path file = scratch / "report.json";
        writeBytes(file, json);
        const Outcome outcome = run("/usr/bin/jq", {"-r", filter, file.string()});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return outcome.out;
    }

    const std::filesystem::path laptop = scratch / "sync" / "laptop" / "log.txt";
    // The quotes in the folder's name make the JSON escape a path as well as the task names.
    const std::filesystem::path desktop = scratch / "sync" / "desk \"top\"" / "log.txt";
};

// The run of 3600 seconds stands in both logs and must give 3600, not 7200. On 7 May the -900
// added by hand and the 1800 of the desktop make 900 seconds, the 0:15:00 of the totals. Several
// logs also make the table open with the list of those it read.
TEST_F(TwoLogs, CountALineBothHoldOnce)
{
    const Outcome csv = run(program, report({"--csv", "--raw"}));
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    EXPECT_EQ(csv.out, "date,task,seconds\r\n"
                       "2024-05-06,\"Fix \"\"the\"\" build\",3600\r\n"
                       "2024-05-06,C:\\temp\x01,600\r\n"
                       "2024-05-07,\"Fix \"\"the\"\" build\",-900\r\n"
                       "2024-05-07,Звіт,1800\r\n");
    const Outcome table = run(program, report({"--from", "2024-05-07", "--to", "2024-05-07"}));
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, "Logs read\n"
                         "  " +
                             laptop.string() +
                             "\n"
                             "  " +
                             desktop.string() +
                             "\n"
                             "\n"
                             "2024-05-07 Tue\n"
                             "  Fix \"the\" build  -0:15:00  (added)\n"
                             "  Звіт              0:30:00  (reset)\n"
                             "  Day total         0:15:00\n"
                             "\n"
                             "2024-05-07\n"
                             "  Fix \"the\" build  -0:15:00\n"
                             "  Звіт              0:30:00\n"
                             "  Total             0:15:00\n");
    expectNothingWritten();
}

TEST_F(TwoLogs, GiveJsonThatJqReads)
{
    const Outcome json = run(program, report({"--json"}));
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.err, "");
    // No period was asked for, so both of its ends are null. The paths come back from jq
    // unchanged, the one with quotes included.
    EXPECT_EQ(jq(json.out, ".period.from, .period.to, .logs[]"),
              "null\nnull\n" + laptop.string() + "\n" + desktop.string() + "\n");
    // The line of the README for a script.
    EXPECT_EQ(
        jq(json.out,
           R"(.days[] | .date as $d | .tasks[] | [$d, .task, .seconds, .added, .reset] | @tsv)"),
        "2024-05-06\tFix \"the\" build\t3600\t0\tfalse\n"
        "2024-05-06\tC:\\\\temp\x01\t600\t0\tfalse\n"
        "2024-05-07\tFix \"the\" build\t-900\t-900\tfalse\n"
        "2024-05-07\tЗвіт\t1800\t0\ttrue\n");
    // Names exactly as logged, control characters and all.
    EXPECT_EQ(jq(json.out, ".days[0].tasks[1].task | explode | map(tostring) | join(\",\")"),
              "67,58,92,116,101,109,112,1\n");
    // 6 May has 3600 + 600 = 4200 seconds and 7 May 1800 - 900 = 900, together 5100. Time taken
    // away lowers a day's sum here too.
    EXPECT_EQ(jq(json.out, "[.days[].seconds] | add"), "5100\n");
    const Outcome week =
        run(program, report({"--json", "--from", "2024-05-07", "--to", "2024-05-13"}));
    // The period keeps the dates that were asked for, while the list of days holds only the one
    // with records. @csv quotes the two strings but not the number.
    EXPECT_EQ(jq(week.out, "[.period.from, .period.to, (.days | length)] | @csv"),
              "\"2024-05-07\",\"2024-05-13\",1\n");
    expectNothingWritten();
}

// The laptop's log could still be read, but a report of one log alone would pass for the whole.
// The program gives no output at all and names the log that is missing.
TEST_F(TwoLogs, SayWhichLogIsMissing)
{
    std::filesystem::remove(desktop);
    const Outcome missing = run(program, report({"--json"}));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "hourwick: there is no log \"" + desktop.string() + "\"\n");
}

// The HTML as a browser shows it: headless Chromium, its profile in the
// test's folder, nothing from the network.
class ReportInABrowser : public ReportProgram
{
protected:
    // Starts Chromium through run, so it shares the scratch home and the bare environment. The
    // caller adds what to do with the page: dump it, take a picture or print it.
    Outcome browse(const std::vector<std::string> &arguments)
    {
        std::vector<std::string> all{"--headless",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + (scratch / "profile").string()};
        // Chromium refuses to start as root with its sandbox on, and test containers often run as
        // root.
        if (geteuid() == 0)
            all.push_back("--no-sandbox");
        all.insert(all.end(), arguments.begin(), arguments.end());
        return run("/usr/bin/chromium", all);
    }

    // The path is put in as it stands, so it must hold no character that a URL has to escape.
    std::string page() const { return "file://" + (scratch / "report.html").string(); }

    // The report of the days written to report.html.
    void writeReport(const std::string &log, const std::string &from, const std::string &to)
    {
        writeBytes(scratch / "log.txt", log);
        const Outcome html =
            run(program, {"--report", "--html", "--output", (scratch / "report.html").string(),
                          "--from", from, "--to", to, "--log", (scratch / "log.txt").string()});
        // ASSERT returns from this function only, and needs it to return void; the calling test
        // goes on after a failure. With --output the report goes to the file and standard output
        // stays empty.
        ASSERT_EQ(html.status, 0) << html.err;
        ASSERT_EQ(html.out, "");
    }
};

// One bar as the page's DOM describes it. The height is in the units of the SVG, and fill is the
// attribute's text, which QColor parses later.
struct ShownBar
{
    std::string task;
    long long seconds;
    double height;
    std::string fill;
};

// An attribute's text as the DOM's serializer writes it.
std::string unescaped(std::string text)
{
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand
    // first would turn it into "<" in the end.
    for (const auto &[reference, character] : {std::pair{"&lt;", "<"},
                                               {"&gt;", ">"},
                                               {"&quot;", "\""},
                                               {"&#39;", "'"},
                                               {"&amp;", "&"}}) {
        // The search goes on behind the character just put in, so nothing is decoded twice:
        // "&amp;amp;" becomes "&amp;" and stays so.
        for (std::size_t at = text.find(reference); at != std::string::npos;
             at = text.find(reference, at + 1))
            text.replace(at, std::string_view(reference).size(), character);
    }
    return text;
}

// The bars of a page's DOM, their attributes in any order.
std::vector<ShownBar> shownBars(const std::string &dom)
{
    // A tag is taken to end at the first ">", so a name that contains one must be escaped inside
    // its attribute.
    const std::regex rect(R"re(<rect [^>]*class="bar"[^>]*>)re");
    // The space before the name keeps a search for "task" from matching inside "data-task". A
    // missing attribute gives an empty string, on which stoll and stod below throw, and so the
    // test fails.
    const auto attribute = [](const std::string &tag, const std::string &name) {
        std::smatch m;
        const std::regex pattern(" " + name + "=\"([^\"]*)\"");
        return std::regex_search(tag, m, pattern) ? m[1].str() : std::string();
    };
    std::vector<ShownBar> bars;
    for (auto it = std::sregex_iterator(dom.begin(), dom.end(), rect); it != std::sregex_iterator();
         ++it) {
        const std::string tag = it->str();
        bars.push_back({unescaped(attribute(tag, "data-task")),
                        std::stoll(attribute(tag, "data-seconds")),
                        std::stod(attribute(tag, "height")), attribute(tag, "fill")});
    }
    return bars;
}

// The longest run of pixels of a colour down one column of the picture.
int tallestRun(const QImage &image, const QColor &colour)
{
    // Goes down each column and counts neighbouring pixels of the colour; another colour or a new
    // column starts again from 0. Two matches, a gap and one match give 2. Each channel may be off
    // by 3, so a wanted 100 accepts 97 to 103. A colour found nowhere gives 0.
    int tallest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            const bool same = std::abs(pixel.red() - colour.red()) <= 3 &&
                              std::abs(pixel.green() - colour.green()) <= 3 &&
                              std::abs(pixel.blue() - colour.blue()) <= 3;
            run = same ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    return tallest;
}

// A week of three tasks; the longest day has 7:30:00.
const std::string WeekLog = LogHeader + logLine({2024, 5, 6, 14, 0, 0}, "Fix the build", 5 * 3600) +
                            logLine({2024, 5, 7, 11, 0, 0}, "<Review> & \"notes\"", 2 * 3600) +
                            logLine({2024, 5, 7, 17, 0, 0}, "Звіт", 3600) +
                            logLine({2024, 5, 8, 17, 30, 0}, "<Review> & \"notes\"", 27000) +
                            logLine({2024, 5, 10, 12, 0, 0}, "Звіт", 1800);

// First compares the bars of the DOM with their seconds, then the picture with the DOM, so that a
// bar with the right attributes that is not drawn as such fails too.
TEST_F(ReportInABrowser, ShowsBarsOfTheHeightsOfTheirSeconds)
{
    writeReport(WeekLog, "2024-05-06", "2024-05-12");
    const Outcome dom = browse({"--dump-dom", page()});
    ASSERT_EQ(dom.status, 0) << dom.err;
    const std::vector<ShownBar> bars = shownBars(dom.out);
    // A bar for each task of each day: one on 6 May, two on the 7th, one on the 8th and one on the
    // 10th. The loop below divides by the first bar's seconds and needs this check before it.
    ASSERT_EQ(bars.size(), 5u) << dom.out;
    std::map<std::string, ShownBar> tallest;
    for (const ShownBar &bar : bars) {
        // All bars must share one scale, so height per second is compared with that of the first
        // bar.
        EXPECT_NEAR(bar.height / bar.seconds, bars.front().height / bars.front().seconds, 1e-6)
            << bar.task;
        // The map creates a missing entry with height 0, so the first bar of a task is always
        // taken and later ones only if they are taller.
        if (bar.height > tallest[bar.task].height)
            tallest[bar.task] = bar;
    }
    EXPECT_EQ(tallest.size(), 3u);
    EXPECT_EQ(tallest.count("<Review> & \"notes\""), 1u) << "the names as logged";

    const std::filesystem::path png = scratch / "week.png";
    // A scale factor of 1 makes one CSS pixel one pixel of the picture, which the comparison of
    // heights relies on. The window has to be large enough to show the whole chart.
    const Outcome shot = browse({"--force-device-scale-factor=1", "--hide-scrollbars",
                                 "--window-size=900,700", "--screenshot=" + png.string(), page()});
    ASSERT_EQ(shot.status, 0) << shot.err;
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // At 30 pixels an hour the tallest bars are 150, 225 and 30 pixels high. Two pixels of slack
    // allow for edges that fall between pixels and blend with the background.
    for (const auto &[task, bar] : tallest) {
        // A pixel of the chart is a unit of its SVG.
        EXPECT_NEAR(tallestRun(image, QColor(QString::fromStdString(bar.fill))), bar.height, 2)
            << task;
    }
    // The longest day is 7:30:00 of an axis of 8 hours, 240 pixels high.
    EXPECT_NEAR(tallest["<Review> & \"notes\""].height, 240.0 * 7.5 / 8, 0.01);
}

// Uses the longest month with four tasks on each day, so that the page is as full as such a month
// makes it.
TEST_F(ReportInABrowser, PrintsAMonthOnOnePage)
{
    std::string log = LogHeader;
    const std::string tasks[] = {"Fix the build", "Code review", "Звіт для клієнта", "Mail"};
    for (int day = 1; day <= 31; ++day) {
        // The lengths differ by day and task, up to 1800 + 31 * 3 * 97 = 10821 seconds, about
        // three hours. No run reaches back over midnight, so each stays on its own day.
        for (int task = 0; task < 4; ++task)
            log +=
                logLine({2024, 5, day, 9 + 2 * task, 30, 0}, tasks[task], 1800 + day * task * 97);
    }
    writeReport(log, "2024-05-01", "2024-05-31");
    const std::filesystem::path pdf = scratch / "month.pdf";
    const Outcome print = browse({"--print-to-pdf=" + pdf.string(), page()});
    ASSERT_EQ(print.status, 0) << print.err;
    const std::string bytes = readBytes(pdf);
    // Matches the type of a page object but not "/Pages", the node that groups them, so the
    // matches are the pages. It searches the bytes as text and so needs page objects that are not
    // inside a compressed stream.
    const std::regex pageObject(R"(/Type\s*/Page\b(?!s))");
    EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), pageObject),
                            std::sregex_iterator()),
              1);
}

// Searches for the lines about the report instead of comparing the whole text, so the rest of the
// help can change freely. Spaces and line breaks inside these pieces do count.
TEST_F(ReportProgram, HelpNamesTheReport)
{
    const Outcome help = run(program, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("hourwick --report [today|week|month|all] [FORM] [--log FILE]...\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("hourwick --report --from YYYY-MM-DD --to YYYY-MM-DD [FORM]\n"
                            "                [--log FILE]...\n"
                            "       FORM: --csv [--raw] | --json | --html [--output FILE]\n"),
              std::string::npos);
    EXPECT_NE(help.out.find("  --raw "), std::string::npos) << help.out;
}

} // namespace
