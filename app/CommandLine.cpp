#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <string_view>

std::optional<std::string> commandLineAnswer(int argc, const char *const argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return std::string(
                "Usage: hourwick\n"
                "       hourwick --report [today|week|month|all] [--csv] [--log FILE]\n"
                "       hourwick --report --from YYYY-MM-DD --to YYYY-MM-DD [--csv] [--log FILE]\n"
                "A small desktop time tracker. It takes no arguments but --help, --version\n"
                "and --report, which prints the time per day and task from the log, as a\n"
                "table or as CSV, and ends; see hourwick(1) for where it keeps its files.\n");
        if (argument == "--version")
            return std::string(ProgramIdentity::Name) + " " + ProgramIdentity::Version + "\n";
    }
    return std::nullopt;
}

std::optional<std::vector<std::string_view>> reportArguments(int argc, const char *const argv[])
{
    std::vector<std::string_view> arguments;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--report" && !report)
            report = true;
        else
            arguments.push_back(argument);
    }
    if (!report)
        return std::nullopt;
    return arguments;
}
