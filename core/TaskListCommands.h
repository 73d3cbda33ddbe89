#pragma once

#include "TaskList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What Add, Delete and Reset do to the task list once the user has answered.
namespace TaskListCommands {

// Maps a line to the text that duplicates are compared by.
using ComparisonKey = std::function<std::string(const CodePageText &line)>;

// The typed text as a task line can keep it: blanks at both ends trimmed, since
// the settings file loses them. Nothing for a text the list could not read
// back: an empty one (its total would join the name), one holding " @ " (read
// back as a name and a total), or one holding a line break or another control
// character (it would split the stored line and the log record).
std::optional<CodePageText> storableName(const CodePageText &typed);

// Appends the typed text, made storable, as a new line and selects it.
// Refused, leaving the list as it is, when the text is not storable or a line
// equals it ignoring letter case (by key).
bool add(TaskList &tasks, const CodePageText &typed, const ComparisonKey &key);

// Removes the selected line, then selects the last line if any is left.
// Does nothing when no line is selected.
bool removeSelected(TaskList &tasks);

// Cuts the selected line back to its bare name. Returns the task text for the
// log, the name followed by "    RESET", or nothing when no line is selected
// or the line is already bare.
std::optional<CodePageText> resetSelected(TaskList &tasks);

} // namespace TaskListCommands
