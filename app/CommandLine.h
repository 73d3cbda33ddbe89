#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program takes no arguments. The two that every packaged program is
// expected to answer, --help and --version, get a short text; the caller
// prints it and ends before anything else happens. Every other argument is
// ignored, but for --report.
std::optional<std::string> commandLineAnswer(int argc, const char *const argv[]);

// With --report among the arguments, the program only reports from its log:
// the report's own arguments are all the others.
std::optional<std::vector<std::string_view>> reportArguments(int argc, const char *const argv[]);
