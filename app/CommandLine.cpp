#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <string_view>

std::optional<std::string> commandLineAnswer(int argc, const char *const argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return std::string("Usage: hourwick\n"
                               "A small desktop time tracker. It takes no arguments but --help "
                               "and --version;\nsee hourwick(1) for where it keeps its files.\n");
        if (argument == "--version")
            return std::string(ProgramIdentity::Name) + " " + ProgramIdentity::Version + "\n";
    }
    return std::nullopt;
}
