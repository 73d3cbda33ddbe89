#pragma once

#include "ControlCommand.h"
#include "TimeArguments.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A plain start takes no arguments. The two that every packaged program is
// expected to answer, --help and --version, get a short text; the caller
// prints it and ends before anything else happens. --report and the modes
// below have their own arguments; with none of them, every argument is ignored.
std::optional<std::string> commandLineAnswer(int argc, const char *const argv[]);

// What the installation's scripts ask the program: --data-folder, the folder
// of its settings and log; --running, whether a copy runs (status 0) or none
// (status 1). Nothing when neither is among the arguments.
enum class InstallationQuery
{
    DataFolder,
    Running
};
std::optional<InstallationQuery> installationQuery(int argc, const char *const argv[]);

// With --report among the arguments, the program only reports from its log:
// the report's own arguments are all the others.
std::optional<std::vector<std::string_view>> reportArguments(int argc, const char *const argv[]);

// --status, with --json for status bars.
struct StatusRequest
{
    bool json = false;
    bool operator==(const StatusRequest &) const = default;
};

// --autostart on|off|status.
enum class AutostartRequest
{
    On,
    Off,
    Status
};

// Arguments of those modes that do not read, and why (without the program's name).
struct ArgumentError
{
    std::string message;
    bool operator==(const ArgumentError &) const = default;
};

// --add-time TASK DURATION [--at WHEN]: without --at, now.
struct AddTimeRequest
{
    std::string task;
    std::int32_t seconds = 0;
    std::optional<LocalMoment> at;
    bool operator==(const AddTimeRequest &) const = default;
};

// --stop --at WHEN.
struct StopAtRequest
{
    LocalMoment at;
    bool operator==(const StopAtRequest &) const = default;
};

// What --start, --stop, --toggle, --show, --status, --autostart or
// --add-time asks.
using ControlRequest = std::variant<ControlCommand, StatusRequest, AutostartRequest, ArgumentError,
                                    AddTimeRequest, StopAtRequest>;

// Nothing when none of those modes is among the arguments. Otherwise exactly
// one of them, --json only with --status, --at (its WHEN one argument or a
// date and a time) only with --add-time and --stop, and no other argument.
std::optional<ControlRequest> controlRequest(int argc, const char *const argv[]);
