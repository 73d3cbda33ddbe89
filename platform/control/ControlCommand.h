#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What the program's other copies (the command line, a launcher's action, a
// key binding, a status bar) ask of the running copy, and what it answers.

// The commands: Start, Stop, a double-click on the display, a click on the
// tray icon.
enum class ControlCommand
{
    Start,
    Stop,
    Toggle,
    Show
};

// "Start", "Stop", "Toggle", "Show": the method names of the channel.
std::string_view commandName(ControlCommand command);
std::optional<ControlCommand> commandNamed(std::string_view name);

// Time added to a task's total (taken back when negative), as if a run of
// that length had ended at when, in seconds since 1970-01-01 00:00 UTC. The
// task's name is UTF-8.
struct AddTimeCommand
{
    std::string task;
    std::int32_t seconds = 0;
    std::int64_t when = 0;
    bool operator==(const AddTimeCommand &) const = default;
};

// The run that is on stopped as if Stop had been pressed at when.
struct StopAtCommand
{
    std::int64_t when = 0;
    bool operator==(const StopAtCommand &) const = default;
};

// Everything the running copy can be asked to carry out.
using ControlOrder = std::variant<ControlCommand, AddTimeCommand, StopAtCommand>;

// The running copy's answer to a command.
struct ControlAnswer
{
    enum class Outcome
    {
        // Carried out, or nothing to do (Start while a run is on).
        Done,
        // Not carried out, because of the state the copy is in.
        Refused,
        // Carried out, but what it writes failed.
        Failed
    };
    Outcome outcome = Outcome::Done;
    // Why, for Refused and Failed, in UTF-8.
    std::string reason;

    bool operator==(const ControlAnswer &) const = default;
};

// What the running copy shows, as the other copies read it.
struct ControlState
{
    bool running = false;
    // The selected task's name, UTF-8.
    std::string task;
    // The current or last run's seconds.
    std::int32_t elapsed = 0;
    // The selected task's total as its line holds it; the run that is on is
    // added at Stop.
    std::int32_t total = 0;

    bool operator==(const ControlState &) const = default;
};
