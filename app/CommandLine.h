#pragma once

#include <optional>
#include <string>

// The program takes no arguments. The two that every packaged program is
// expected to answer, --help and --version, get a short text; the caller
// prints it and ends before anything else happens. Every other argument is
// ignored.
std::optional<std::string> commandLineAnswer(int argc, const char *const argv[]);
