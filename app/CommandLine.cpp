/*
 * Turns the program's arguments into typed requests and carries none of them out. Four functions
 * each scan argv on their own, from index 1, and answer nothing when no option of theirs is there,
 * so a caller can ask one after the other. controlRequest does the most: one pass collects the
 * mode, the --at moment, the --json flag and the first argument it does not know, and only then
 * does it check whether they go together. What does not read comes back as an ArgumentError in the
 * result, not as an exception.
 */
#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The number of rows is part of the type: a fifth row without raising the 4 does not compile.
constexpr std::array<std::pair<std::string_view, ControlCommand>, 4> CommandOptions{{
    {"--start", ControlCommand::Start},
    {"--stop", ControlCommand::Stop},
    {"--toggle", ControlCommand::Toggle},
    {"--show", ControlCommand::Show},
}};

constexpr std::array<std::pair<std::string_view, AutostartRequest>, 3> AutostartValues{{
    {"on", AutostartRequest::On},
    {"off", AutostartRequest::Off},
    {"status", AutostartRequest::Status},
}};

// The whole argument must match, in the same case: "--Start" and "--start=1" are both no command.
std::optional<ControlCommand> commandOption(std::string_view argument)
{
    for (const auto &[option, command] : CommandOptions) {
        if (argument == option)
            return command;
    }
    return std::nullopt;
}

// Only the wording for errors: durationArgument decides what is taken, so a form added there has
// to be named here too.
const char DurationForms[] = "1:30, 1:30:00, 90m, 2h or 5400, with a - before it to take time back";
const char MomentForms[] = "\"2026-12-30 17:30\" or \"17:30\" for today, the seconds optional";

// The argument after --at, or the two of a date and a time; i moves past them.
std::variant<LocalMoment, ArgumentError> momentAfter(int &i, int argc, const char *const argv[])
{
    // i still stands on --at here, so the WHEN is the argument after it.
    if (i + 1 >= argc)
        return ArgumentError{std::string("--at takes a date and time: ") + MomentForms};
    std::string text = argv[++i];
    // A date alone takes the next argument as its time, so an unquoted --at 2026-12-30 17:30
    // becomes "2026-12-30 17:30" and i moves on by two. Whatever follows the date is joined to it,
    // even another option; a date that ends the line is read by itself.
    if (isDateArgument(text) && i + 1 < argc)
        text += std::string(" ") + argv[++i];
    if (const std::optional<LocalMoment> moment = momentArgument(text))
        return *moment;
    return ArgumentError{"--at " + text + " does not read as a date and time: " + MomentForms};
}

} // namespace

std::optional<std::string> commandLineAnswer(int argc, const char *const argv[])
{
    // The first of --help and --version wins wherever it stands, even where another option would
    // take it as a value: --add-time --help 1h prints the help.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return std::string(
                "Usage: hourwick\n"
                "       hourwick --start | --stop | --toggle | --show\n"
                "       hourwick --stop --at WHEN\n"
                "       hourwick --add-time TASK DURATION [--at WHEN]\n"
                "       hourwick --status [--json]\n"
                "       hourwick --autostart on|off|status\n"
                "       hourwick --report [today|week|month|all] [FORM] [--log FILE]...\n"
                "       hourwick --report --from YYYY-MM-DD --to YYYY-MM-DD [FORM]\n"
                "                [--log FILE]...\n"
                "       FORM: --csv [--raw] | --json | --html [--output FILE]\n"
                "       hourwick --data-folder | --running\n"
                "A small desktop time tracker. With no argument it opens its window; one\n"
                "copy runs at a time.\n"
                "  --start, --stop   Start or Stop in the copy that runs, as its buttons do;\n"
                "                    --start starts the program first when none runs\n"
                "  --toggle          Stop the run that is on, or Start one (a double-click\n"
                "                    on the display); starts the program when none runs\n"
                "  --show            bring the window back (a click on the tray icon);\n"
                "                    starts the program when none runs\n"
                "  --at WHEN         with --stop, stop the run as if Stop had been pressed\n"
                "                    at WHEN: \"2026-12-30 17:30\", or \"17:30\" for today,\n"
                "                    seconds optional\n"
                "  --add-time        add DURATION to TASK's total, as a run that ended at\n"
                "                    WHEN (default now): 1:30, 1:30:00, 90m, 2h or 5400\n"
                "                    seconds; -0:30 takes half an hour back\n"
                "  --status          print the run (\"My work: 00:18\") or \"stopped\"; with\n"
                "                    --json, one line for status bars\n"
                "  --autostart       start the program at login (on) or no more (off), or\n"
                "                    tell which (status)\n"
                "  --report          print the time per day and task from the log, as a\n"
                "                    table, as CSV, as JSON or as an HTML page with a chart\n"
                "  --raw             with --csv, the task names as logged: else a name that\n"
                "                    begins with = + - @, a tab or a CR gets a ' before it,\n"
                "                    so that a spreadsheet takes it for text\n"
                "  --output FILE     with --html, write the page into FILE\n"
                "  --log FILE        read this log instead of the program's own; given more\n"
                "                    than once, all of them, a line two of them hold once\n"
                "  --data-folder     print the folder this copy keeps its settings and log in\n"
                "  --running         exit with status 0 when a copy of the program runs for\n"
                "                    you, 1 when none does\n" +
                std::string(ProgramIdentity::MoreHelp) + "\n");
        if (argument == "--version")
            return std::string(ProgramIdentity::Name) + " " + ProgramIdentity::Version + "\n";
    }
    return std::nullopt;
}

std::optional<InstallationQuery> installationQuery(int argc, const char *const argv[])
{
    // When both are given, the earlier one on the line is answered.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--data-folder")
            return InstallationQuery::DataFolder;
        if (argument == "--running")
            return InstallationQuery::Running;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string_view>> reportArguments(int argc, const char *const argv[])
{
    // The views point into argv, so the result is good only as long as argv is.
    std::vector<std::string_view> arguments;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only the first --report is taken out. A second one stays among the arguments, for the
        // report's own reading to deal with.
        if (argument == "--report" && !report)
            report = true;
        else
            arguments.push_back(argument);
    }
    if (!report)
        return std::nullopt;
    return arguments;
}

std::optional<ControlRequest> controlRequest(int argc, const char *const argv[])
{
    // The mode asked for, or the error of reading its values. An error is kept here like a mode,
    // so the pass goes on after it and a second mode is still noticed.
    std::optional<ControlRequest> mode;
    std::string_view modeOption;
    bool json = false;
    std::optional<LocalMoment> at;
    // The first argument that fits nowhere. It counts only once a mode is found; without one it is
    // ignored, as on a plain start.
    std::optional<std::string_view> stray;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Set only by an argument that names a mode; --json, --at and strays leave it empty and
        // skip the check for a second mode.
        std::optional<ControlRequest> found;
        if (const std::optional<ControlCommand> command = commandOption(argument)) {
            found = *command;
        } else if (argument == "--status") {
            found = StatusRequest{};
        } else if (argument == "--autostart") {
            const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
            // The error stands unless the value is one of the table's names. Only then does i move
            // past the value; otherwise the next argument is read again by itself, so --autostart
            // --stop is told as two modes given together.
            found = ArgumentError{"--autostart takes on, off or status"};
            for (const auto &[name, request] : AutostartValues) {
                if (value == name) {
                    found = request;
                    ++i;
                }
            }
        } else if (argument == "--add-time") {
            // Both values must be there: in "hourwick --add-time Work" argc is 3 and i is 1, so 1
            // + 2 >= 3 is an error.
            if (i + 2 >= argc) {
                found = ArgumentError{"--add-time takes a task and a duration"};
            } else {
                // The two are taken whatever they look like, so a task may be called "--stop" and
                // a duration may begin with a minus.
                const std::string_view task = argv[++i];
                const std::string_view duration = argv[++i];
                if (const std::optional<std::int32_t> seconds = durationArgument(duration))
                    found = AddTimeRequest{std::string(task), *seconds, std::nullopt};
                else
                    found = ArgumentError{"--add-time: " + std::string(duration) +
                                          " does not read as a duration: " + DurationForms};
            }
        } else if (argument == "--at") {
            // An --at that does not read ends the pass at once, even with no mode on the line. Of
            // several that read, the last one counts.
            auto moment = momentAfter(i, argc, argv);
            if (const auto *error = std::get_if<ArgumentError>(&moment))
                return *error;
            at = std::get<LocalMoment>(moment);
        } else if (argument == "--json") {
            json = true;
        } else if (!stray) {
            stray = argument;
        }
        if (!found)
            continue;
        // The same option twice is refused as well: --stop --stop gives "--stop and --stop cannot
        // be given together".
        if (mode)
            return ArgumentError{std::string(modeOption) + " and " + std::string(argument) +
                                 " cannot be given together"};
        mode = found;
        modeOption = argument;
    }
    // A mode's own error goes out before the checks below, so a stray argument or a misplaced
    // --json does not hide it.
    if (!mode || std::holds_alternative<ArgumentError>(*mode))
        return mode;
    if (stray)
        return ArgumentError{std::string(modeOption) + " takes no argument " + std::string(*stray)};
    // get_if points into mode itself, so the flag is written into the request that is returned.
    if (auto *status = std::get_if<StatusRequest>(&*mode))
        status->json = json;
    else if (json)
        return ArgumentError{"--json goes with --status only"};
    if (!at)
        return mode;
    if (auto *addTime = std::get_if<AddTimeRequest>(&*mode)) {
        addTime->at = at;
        return mode;
    }
    // Variants are equal only when both the alternative and its value are, so this matches Stop
    // and no other command. Start with --at falls through to the error.
    if (*mode == ControlRequest(ControlCommand::Stop))
        return StopAtRequest{*at};
    return ArgumentError{"--at goes with --stop and --add-time only"};
}
