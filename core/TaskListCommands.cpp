/*
 * Carries out the user's edits on a TaskList, settling every refusal before the list is touched. A
 * false or empty result therefore means that nothing changed.
 */
#include "TaskListCommands.h"

#include "TaskEntry.h"

#include <algorithm>

namespace TaskListCommands {

std::optional<CodePageText> storableName(const CodePageText &typedText)
{
    // Trimming only narrows this view of typedText. Only spaces go, so a tab at either end stays
    // and is refused below as a control character.
    std::string_view typed = typedText.bytes();
    while (!typed.empty() && typed.front() == ' ')
        typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ')
        typed.remove_suffix(1);
    if (typed.empty() || typed.find(TaskEntry::Separator) != std::string_view::npos)
        return std::nullopt;
    if (std::any_of(typed.begin(), typed.end(), [](char c) {
            // Where char is signed, bytes from 0x80 up are negative and would pass for control
            // characters without the cast.
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        }))
        return std::nullopt;
    return CodePageText(std::string(typed));
}

bool add(TaskList &tasks, const CodePageText &typedText, const ComparisonKey &key)
{
    const std::optional<CodePageText> name = storableName(typedText);
    if (!name)
        return false;
    const CodePageText &typed = *name;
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
    // Once the list is empty this passes -1, which select turns into NoSelection.
    tasks.select(tasks.size() - 1);
    return true;
}

std::optional<CodePageText> resetSelected(TaskList &tasks)
{
    const CodePageText *line = tasks.selectedLine();
    if (!line)
        return std::nullopt;
    // The entry has its own copy of the name, still good after replaceSelected overwrites what
    // line points to.
    TaskEntry entry = TaskEntry::fromLine(*line);
    if (!entry.hasTotal())
        return std::nullopt;
    tasks.replaceSelected(entry.name);
    return CodePageText(entry.name.bytes() + "    RESET");
}

} // namespace TaskListCommands
