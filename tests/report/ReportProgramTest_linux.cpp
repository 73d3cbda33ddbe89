// The report of the real program, run as a user runs it: no display, so a
// program that made a window would fail; a scratch home, data and runtime
// folder, so anything it wrote would show.
#include "ReportLogs.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
};

class ReportProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *folder : {"home", "data", "runtime", "output"})
            std::filesystem::create_directory(scratch / folder);
        std::filesystem::permissions(scratch / "runtime", std::filesystem::perms::owner_all);
    }

    Outcome run(const std::filesystem::path &program, const std::vector<std::string> &arguments,
                const std::vector<std::string> &moreEnvironment = {})
    {
        const std::filesystem::path out = scratch / "output" / "out";
        const std::filesystem::path err = scratch / "output" / "err";
        std::vector<std::string> environment{"HOME=" + (scratch / "home").string(),
                                             "XDG_DATA_HOME=" + (scratch / "data").string(),
                                             "XDG_RUNTIME_DIR=" + (scratch / "runtime").string(),
                                             "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
        environment.insert(environment.end(), moreEnvironment.begin(), moreEnvironment.end());
        std::vector<char *> argv{const_cast<char *>(program.c_str())};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (std::string &variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        const pid_t pid = fork();
        if (pid == 0) {
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(outFd, STDOUT_FILENO);
            dup2(errFd, STDERR_FILENO);
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readBytes(out),
                readBytes(err)};
    }

    // Nothing made in the folders a running program would use.
    void expectNothingWritten()
    {
        for (const char *folder : {"home", "data", "runtime"})
            EXPECT_EQ(namesIn(scratch / folder), std::vector<std::string>{}) << folder;
    }

    TempDirectory scratch;
    const std::filesystem::path program = HOURWICK_PROGRAM;
};

const std::string Log = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix the build", 5400) +
                        logLine({2024, 5, 6, 10, 0, 0}, "Отчёт для клиента", 1200) +
                        "a line an editor broke\r\n" +
                        logLine({2024, 5, 7, 0, 30, 0}, "Fix the build", 3600, ".") +
                        resetLine({2024, 5, 7, 11, 0, 0}, "Отчёт для клиента") +
                        logLine({2024, 5, 7, 12, 0, 0}, "Client \"A\", phase 2", 600);

const std::string Broken =
    "hourwick: 1 line of the log did not read and is left out (the first is line 4)\n";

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
    EXPECT_EQ(csv.err, Broken);
    EXPECT_EQ(readBytes(scratch / "log.txt"), Log);
    expectNothingWritten();
}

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

TEST_F(ReportProgram, ReadsTheLogOfItsOwnFolder)
{
    // A copy outside the installation keeps its files beside itself.
    const std::filesystem::path folder = scratch / "copy";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(program, folder / "hourwick");
    writeBytes(folder / "log.txt", Log);
    const Outcome csv = run(folder / "hourwick", {"--csv", "--report", "all"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n", 20)),
              "date,task,seconds\r\n2024-05-06,Fix the build,7200");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"hourwick", "log.txt"}));
    EXPECT_EQ(readBytes(folder / "log.txt"), Log);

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
    writeBytes(scratch / "log.txt",
               LogHeader + "2024-10-27 05:00:00   07:00:00   07:00:00   Fix\r\n");
    const std::vector<std::string> arguments{"--report", "--csv", "--log",
                                             (scratch / "log.txt").string()};
    const struct
    {
        std::string zone;
        std::string csv;
    } cases[] = {
        {"TZ=Europe/Kyiv", "date,task,seconds\r\n2024-10-26,Fix,3600\r\n2024-10-27,Fix,21600\r\n"},
        {"TZ=America/New_York",
         "date,task,seconds\r\n2024-10-26,Fix,7200\r\n2024-10-27,Fix,18000\r\n"},
        {"TZ=UTC", "date,task,seconds\r\n2024-10-26,Fix,7200\r\n2024-10-27,Fix,18000\r\n"}};
    for (const auto &c : cases) {
        const Outcome csv = run(program, arguments, {c.zone});
        EXPECT_EQ(csv.status, 0) << c.zone;
        EXPECT_EQ(csv.out, c.csv) << c.zone;
        EXPECT_EQ(csv.err, "") << c.zone;
    }
    expectNothingWritten();
}

TEST_F(ReportProgram, DefusesFormulasInTheCsvUnlessRaw)
{
    const std::string log =
        LogHeader + logLine({2024, 5, 7, 9, 0, 0}, "=HYPERLINK(\"http://x\",\"y\")", 60);
    writeBytes(scratch / "log.txt", log);
    const std::string path = (scratch / "log.txt").string();
    EXPECT_EQ(run(program, {"--report", "--csv", "--log", path}).out,
              "date,task,seconds\r\n2024-05-07,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",60\r\n");
    EXPECT_EQ(run(program, {"--report", "--csv", "--raw", "--log", path}).out,
              "date,task,seconds\r\n2024-05-07,\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",60\r\n");
    EXPECT_EQ(readBytes(scratch / "log.txt"), log);
    expectNothingWritten();
}

struct FailureCase
{
    const char *name;
    std::vector<std::string> arguments;
    int status;
    std::string err;
    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

class ReportProgramFailure : public ReportProgram, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(ReportProgramFailure, SaysWhyInOneLine)
{
    const FailureCase &c = GetParam();
    const Outcome outcome = run(program, c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
    expectNothingWritten();
}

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

TEST_F(ReportProgram, HelpNamesTheReport)
{
    const Outcome help = run(program, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(
        help.out.find("hourwick --report [today|week|month|all] [--csv [--raw]] [--log FILE]\n"),
        std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("hourwick --report --from YYYY-MM-DD --to YYYY-MM-DD [--csv [--raw]]\n"
                            "                [--log FILE]\n"),
              std::string::npos);
    EXPECT_NE(help.out.find("  --raw "), std::string::npos) << help.out;
}

} // namespace
