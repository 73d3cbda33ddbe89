#pragma once

#include "TaskList.h"

#include <functional>
#include <optional>
#include <string>

// What Add, Delete and Reset do to the task list once the user has answered.
namespace TaskListCommands {

// Maps a line to the text that duplicates are compared by.
using ComparisonKey = std::function<std::string(const CodePageText &line)>;

// Appends the typed text as a new line and selects it. Refused, leaving the
// list as it is, when a line equals the text ignoring letter case (by key), or
// when the text holds " @ ", which would be read back as a name and a total.
bool add(TaskList &tasks, const CodePageText &typed, const ComparisonKey &key);

// Removes the selected line, then selects the last line if any is left.
// Does nothing when no line is selected.
bool removeSelected(TaskList &tasks);

// Cuts the selected line back to its bare name. Returns the task text for the
// log, the name followed by "    RESET", or nothing when no line is selected
// or the line is already bare.
std::optional<CodePageText> resetSelected(TaskList &tasks);

} // namespace TaskListCommands
