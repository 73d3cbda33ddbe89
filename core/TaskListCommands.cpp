#include "TaskListCommands.h"

#include "TaskEntry.h"

#include <algorithm>

namespace TaskListCommands {

bool add(TaskList &tasks, const CodePageText &typed, const ComparisonKey &key)
{
    if (typed.bytes().find(TaskEntry::Separator) != std::string::npos)
        return false;
    const std::string typedKey = key(typed);
    const auto &lines = tasks.lines();
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const CodePageText &line) { return key(line) == typedKey; }))
        return false;
    tasks.append(typed);
    tasks.select(tasks.size() - 1);
    return true;
}

bool removeSelected(TaskList &tasks)
{
    if (tasks.selectedIndex() == TaskList::NoSelection)
        return false;
    tasks.removeAt(tasks.selectedIndex());
    tasks.select(tasks.size() - 1);
    return true;
}

std::optional<CodePageText> resetSelected(TaskList &tasks)
{
    const CodePageText *line = tasks.selectedLine();
    if (!line)
        return std::nullopt;
    TaskEntry entry = TaskEntry::fromLine(*line);
    if (!entry.hasTotal())
        return std::nullopt;
    tasks.replaceSelected(entry.name);
    return CodePageText(entry.name.bytes() + "    RESET");
}

} // namespace TaskListCommands
