/*
 * Checks how the program's arguments are read, through four functions: one for the help and
 * version texts, one for the installation queries, one for the report's arguments and one for the
 * control modes. Each has a table of cases, and its test puts the program's name before the case's
 * arguments, calls the function and compares the result with the expected one. In all four tables
 * an empty optional means that the function leaves the command line to others. Two plain tests
 * look into the help text itself for the synopses and the lines about the modes.
 */
#include "CommandLine.h"
#include "ProgramIdentity.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

using namespace std::chrono;

struct CommandLineCase
{
    const char *name;
    std::vector<const char *> arguments; // after the program's name
    // Compared as a prefix of the real answer, so the help needs only its first line here while a
    // version answer is given in full.
    std::optional<std::string> answer;   // none: the program starts
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const CommandLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTest, AnswersOnlyHelpAndVersion)
{
    const CommandLineCase &c = GetParam();
    std::vector<const char *> argv{"hourwick"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // Unlike the argv of main, this vector has no null pointer after its last element, so the
    // function has to go by the count.
    const std::optional<std::string> answer = commandLineAnswer(int(argv.size()), argv.data());
    if (!c.answer) {
        EXPECT_EQ(answer, std::nullopt);
        return;
    }
    // ASSERT leaves the test here when there is no answer; the lines below dereference it.
    ASSERT_TRUE(answer.has_value());
    // The help's first line, or the whole version line.
    EXPECT_EQ(answer->substr(0, c.answer->size()), *c.answer);
    EXPECT_EQ(answer->back(), '\n');
}

// The newline belongs to the expected text: it proves that the first usage line is the bare
// program name with nothing after it.
const std::string Help = "Usage: hourwick\n";
const std::string Version =
    std::string(ProgramIdentity::Name) + " " + ProgramIdentity::Version + "\n";

// The two options are found at any position and must match in full: -help and --versions start the
// program as usual. When both are given, the earlier one decides, so --version --help prints the
// version.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(CommandLineCase{"None", {}, std::nullopt},
                    CommandLineCase{"Help", {"--help"}, Help},
                    CommandLineCase{"Version", {"--version"}, Version},
                    CommandLineCase{
                        "ToolkitOptionsAreNotOurs", {"-reverse", "-style", "fusion"}, std::nullopt},
                    CommandLineCase{"SingleDashIsNotHelp", {"-help"}, std::nullopt},
                    CommandLineCase{"NearMissIsIgnored", {"--versions"}, std::nullopt},
                    CommandLineCase{"HelpAfterOtherArguments", {"-reverse", "--help"}, Help},
                    CommandLineCase{"FirstOfTheTwoWins", {"--version", "--help"}, Version}),
    [](const testing::TestParamInfo<CommandLineCase> &info) {
        // The name becomes the last part of the test's name, so it has to be unique within the
        // table and made of letters, digits and underscores only.
        return std::string(info.param.name);
    });

TEST(Help, NamesTheReport)
{
    const char *argv[] = {"hourwick", "--help"};
    const std::optional<std::string> help = commandLineAnswer(2, argv);
    ASSERT_TRUE(help.has_value());
    // The newline and the seven spaces, as wide as "Usage: ", require the synopsis to start a line
    // of its own, aligned below the program name of the first line.
    EXPECT_NE(
        help->find("\n       hourwick --report [today|week|month|all] [FORM] [--log FILE]...\n"),
        std::string::npos)
        << *help;
}

TEST(Help, ListsEveryMode)
{
    const char *argv[] = {"hourwick", "--help"};
    const std::optional<std::string> help = commandLineAnswer(2, argv);
    ASSERT_TRUE(help.has_value());
    // Every synopsis but the one with --from ends in a newline and so must match to the end of its
    // line; that one may go on with more options. EXPECT lets the loop continue, so one run lists
    // all the missing texts. A new synopsis has to be added here by hand to be checked.
    for (const char *synopsis :
         {"\n       hourwick --start | --stop | --toggle | --show\n",
          "\n       hourwick --stop --at WHEN\n",
          "\n       hourwick --add-time TASK DURATION [--at WHEN]\n",
          "\n       hourwick --status [--json]\n", "\n       hourwick --autostart on|off|status\n",
          "\n       hourwick --report --from YYYY-MM-DD --to YYYY-MM-DD",
          "\n       hourwick --data-folder | --running\n"})
        EXPECT_NE(help->find(synopsis), std::string::npos) << synopsis << " in\n" << *help;
    // Each mode is told in a line of its own.
    for (const char *mode :
         {"\n  --start, --stop ", "\n  --toggle ", "\n  --show ", "\n  --status ",
          "\n  --autostart ", "\n  --at WHEN ", "\n  --add-time ", "\n  --report ", "\n  --raw ",
          "\n  --data-folder ", "\n  --running "})
        EXPECT_NE(help->find(mode), std::string::npos) << mode << " in\n" << *help;
}

struct QueryCase
{
    const char *name;
    std::vector<const char *> arguments; // after the program's name
    std::optional<InstallationQuery> query;
};

void PrintTo(const QueryCase &c, std::ostream *os)
{
    *os << c.name;
}

class InstallationQueries : public testing::TestWithParam<QueryCase>
{
};

// Compares optionals, so a missing query and a wrong one both fail, with no separate check for a
// value.
TEST_P(InstallationQueries, AreReadWhereverTheyStand)
{
    const QueryCase &c = GetParam();
    std::vector<const char *> argv{"hourwick"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(installationQuery(int(argv.size()), argv.data()), c.query);
}

// Options the function does not know are skipped, so --running is found after -reverse. Of two
// queries the first given wins: --running --data-folder reads as Running. A longer or shorter
// spelling, such as --data-folders or --run, matches neither.
INSTANTIATE_TEST_SUITE_P(
    Arguments, InstallationQueries,
    testing::Values(
        QueryCase{"None", {}, std::nullopt},
        QueryCase{"DataFolder", {"--data-folder"}, InstallationQuery::DataFolder},
        QueryCase{"Running", {"--running"}, InstallationQuery::Running},
        QueryCase{"AfterToolkitOptions", {"-reverse", "--running"}, InstallationQuery::Running},
        QueryCase{"FirstOfTheTwo", {"--running", "--data-folder"}, InstallationQuery::Running},
        QueryCase{"NearMissIsIgnored", {"--data-folders", "--run"}, std::nullopt},
        QueryCase{"OtherModesAreNotQueries", {"--status", "--report"}, std::nullopt}),
    [](const testing::TestParamInfo<QueryCase> &info) { return std::string(info.param.name); });

struct ReportCase
{
    const char *name;
    std::vector<const char *> arguments;                 // after the program's name
    // None and an empty vector differ: with --report alone a report is wanted and has no arguments
    // of its own. The views point into string literals, so they stay valid for the whole run.
    std::optional<std::vector<std::string_view>> report; // none: no report
};

class ReportArguments : public testing::TestWithParam<ReportCase>
{
};

TEST_P(ReportArguments, AreAllTheOthers)
{
    const ReportCase &c = GetParam();
    std::vector<const char *> argv{"hourwick"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(reportArguments(int(argv.size()), argv.data()), c.report);
}

// The first --report is taken out and the rest keep their order on both sides of it: --csv
// --report today leaves --csv and today. A second --report is left among the arguments, as the
// last case shows. Without any --report the result is none, even if the others would suit a
// report.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReportArguments,
    testing::Values(
        ReportCase{"None", {}, std::nullopt},
        ReportCase{"OthersOnly", {"week", "--csv"}, std::nullopt},
        ReportCase{"SingleDashIsNoReport", {"-report"}, std::nullopt},
        ReportCase{"Alone", {"--report"}, std::vector<std::string_view>{}},
        ReportCase{"WithItsOwn",
                   {"--report", "week", "--csv"},
                   std::vector<std::string_view>{"week", "--csv"}},
        ReportCase{"Anywhere",
                   {"--csv", "--report", "today"},
                   std::vector<std::string_view>{"--csv", "today"}},
        // The toolkit's options are the report's to refuse.
        ReportCase{"ToolkitOptions",
                   {"-style", "fusion", "--report"},
                   std::vector<std::string_view>{"-style", "fusion"}},
        ReportCase{"Twice", {"--report", "--report"}, std::vector<std::string_view>{"--report"}}),
    [](const testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });

struct ControlCase
{
    const char *name;
    std::vector<const char *> arguments; // after the program's name
    // Holds the request of one mode or an ArgumentError; none means that no mode was given, which
    // is not an error.
    std::optional<ControlRequest> request;
};

void PrintTo(const ControlCase &c, std::ostream *os)
{
    *os << c.name;
}

class ControlArguments : public testing::TestWithParam<ControlCase>
{
};

// The whole request is compared, so a case fixes the values read with the mode and, for an error,
// the exact wording the user gets.
TEST_P(ControlArguments, ReadAsOneMode)
{
    const ControlCase &c = GetParam();
    std::vector<const char *> argv{"hourwick"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(controlRequest(int(argv.size()), argv.data()), c.request);
}

// Returns the request type rather than ArgumentError, so that the table can list errors beside the
// other requests.
ControlRequest error(const char *message)
{
    return ArgumentError{message};
}

// --add-time takes the next two arguments as they come: in --add-time --stop -0:30 the task is
// --stop and the amount -1800 seconds, while a --stop after both is a second mode and an error.
// --at may stand before its mode, and a date without a time takes the next argument as its time,
// so 2026-12-30 17:30:05 may come as two arguments. Two modes are refused even if they are the
// same, and the message names them in the order given.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ControlArguments,
    testing::Values(
        ControlCase{"None", {}, std::nullopt},
        // Without a mode every argument is ignored, as by a plain start.
        ControlCase{"OthersOnly", {"-style", "fusion", "--json"}, std::nullopt},
        ControlCase{"SingleDashIsNoMode", {"-start"}, std::nullopt},
        ControlCase{"Start", {"--start"}, ControlCommand::Start},
        ControlCase{"Stop", {"--stop"}, ControlCommand::Stop},
        ControlCase{"Toggle", {"--toggle"}, ControlCommand::Toggle},
        ControlCase{"Show", {"--show"}, ControlCommand::Show},
        ControlCase{"Status", {"--status"}, StatusRequest{false}},
        ControlCase{"StatusJson", {"--status", "--json"}, StatusRequest{true}},
        ControlCase{"JsonFirst", {"--json", "--status"}, StatusRequest{true}},
        ControlCase{"AutostartOn", {"--autostart", "on"}, AutostartRequest::On},
        ControlCase{"AutostartOff", {"--autostart", "off"}, AutostartRequest::Off},
        ControlCase{"AutostartStatus", {"--autostart", "status"}, AutostartRequest::Status},
        ControlCase{
            "AutostartWithoutValue", {"--autostart"}, error("--autostart takes on, off or status")},
        ControlCase{"AutostartOtherValue",
                    {"--autostart", "yes"},
                    error("--autostart takes on, off or status")},
        // The value is not a mode of its own.
        ControlCase{"AutostartValueIsNoMode",
                    {"--autostart", "--start"},
                    error("--autostart and --start cannot be given together")},
        ControlCase{"TwoModes",
                    {"--start", "--stop"},
                    error("--start and --stop cannot be given together")},
        ControlCase{"SameModeTwice",
                    {"--toggle", "--toggle"},
                    error("--toggle and --toggle cannot be given together")},
        ControlCase{
            "JsonWithoutStatus", {"--start", "--json"}, error("--json goes with --status only")},
        ControlCase{"StrayArgument", {"--stop", "now"}, error("--stop takes no argument now")},
        ControlCase{"ToolkitOptionIsStray",
                    {"-style", "fusion", "--status"},
                    error("--status takes no argument -style")},
        ControlCase{"AutostartStray",
                    {"--autostart", "on", "later"},
                    error("--autostart takes no argument later")},
        ControlCase{"AddTime", {"--add-time", "Fix", "1:30"}, AddTimeRequest{"Fix", 5400, {}}},
        // A name that looks like an option or a negative amount is the task's.
        ControlCase{
            "AddTimeBack", {"--add-time", "--stop", "-0:30"}, AddTimeRequest{"--stop", -1800, {}}},
        ControlCase{"AddTimeAt",
                    {"--add-time", "Fix", "90m", "--at", "2026-12-30 17:30"},
                    AddTimeRequest{"Fix", 5400, LocalMoment{2026y / 12 / 30, 17h + 30min}}},
        ControlCase{"AtFirstDateAndTimeApart",
                    {"--at", "2026-12-30", "17:30:05", "--add-time", "Fix", "2h"},
                    AddTimeRequest{"Fix", 7200, LocalMoment{2026y / 12 / 30, 17h + 30min + 5s}}},
        ControlCase{"AddTimeAtToday",
                    {"--add-time", "Fix", "60", "--at", "17:30"},
                    AddTimeRequest{"Fix", 60, LocalMoment{std::nullopt, 17h + 30min}}},
        ControlCase{"StopAt",
                    {"--stop", "--at", "17:30"},
                    StopAtRequest{LocalMoment{std::nullopt, 17h + 30min}}},
        ControlCase{"AddTimeWithoutDuration",
                    {"--add-time", "Fix"},
                    error("--add-time takes a task and a duration")},
        ControlCase{"AddTimeBadDuration",
                    {"--add-time", "Fix", "1h30"},
                    error("--add-time: 1h30 does not read as a duration: 1:30, 1:30:00, 90m, "
                          "2h or 5400, with a - before it to take time back")},
        ControlCase{"AtWithoutWhen",
                    {"--stop", "--at"},
                    error("--at takes a date and time: \"2026-12-30 17:30\" or \"17:30\" "
                          "for today, the seconds optional")},
        ControlCase{"AtBadWhen",
                    {"--stop", "--at", "5pm"},
                    error("--at 5pm does not read as a date and time: \"2026-12-30 17:30\" or "
                          "\"17:30\" for today, the seconds optional")},
        ControlCase{"AtADateWithoutTime",
                    {"--stop", "--at", "2026-12-30"},
                    error("--at 2026-12-30 does not read as a date and time: \"2026-12-30 "
                          "17:30\" or \"17:30\" for today, the seconds optional")},
        ControlCase{"AtWithStart",
                    {"--start", "--at", "17:30"},
                    error("--at goes with --stop and --add-time only")},
        ControlCase{"AtAlone", {"--at", "17:30"}, std::nullopt},
        ControlCase{"AddTimeStray",
                    {"--add-time", "Fix", "1:30", "more"},
                    error("--add-time takes no argument more")},
        ControlCase{"AddTimeAndStop",
                    {"--add-time", "Fix", "1:30", "--stop"},
                    error("--add-time and --stop cannot be given together")}),
    [](const testing::TestParamInfo<ControlCase> &info) { return std::string(info.param.name); });

} // namespace
