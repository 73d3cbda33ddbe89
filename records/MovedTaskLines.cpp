/*
 * Finds the task lines that read as text of another code page, converts those the user's code page
 * can hold, and words a notice about them. takeIn works on a copy of the list's lines and hands it
 * back only when a line changed; message then builds its text from the names gathered on the way.
 */
#include "MovedTaskLines.h"

#include "TaskEntry.h"

namespace {

std::string quotedList(const std::vector<std::string> &names)
{
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

} // namespace

MovedTaskLines MovedTaskLines::takeIn(TaskList &tasks, const CodePageConverter &codePage)
{
    MovedTaskLines moved;
    std::vector<CodePageText> lines = tasks.lines();
    for (CodePageText &line : lines) {
        const std::optional<CodePageConverter::ForeignText> foreign = codePage.foreignReading(line);
        if (!foreign)
            continue;
        // Each foreign line sets this, so with several code pages the last one read is the one the
        // message names.
        moved.readAs = foreign->codePage;
        const std::string name = TaskEntry::fromLine(CodePageText(foreign->utf8)).name.bytes();
        const CodePageConverter::Kept kept = codePage.keep(foreign->utf8);
        if (!kept.text) {
            // The line itself is left untouched here, so it keeps the bytes it came with.
            moved.kept.push_back(name);
        } else if (*kept.text != line) {
            line = *kept.text;
            moved.rewritten.push_back(name);
        }
    }
    if (!moved.rewritten.empty()) {
        // The index is read before the lines are replaced and set again afterwards; it still fits,
        // as lines are changed in place and none is added or removed.
        const int selected = tasks.selectedIndex();
        tasks.setLines(std::move(lines));
        tasks.select(selected);
    }
    return moved;
}

std::string MovedTaskLines::message(const std::string &fileText, const std::string &codePage) const
{
    if (rewritten.empty())
        return {};
    std::string text = "Task names in " + fileText;
    if (readAs == "UTF-8")
        text += " are in UTF-8, not in this system's code page " + codePage + ": " +
                quotedList(rewritten) + ". They were read as UTF-8";
    else
        text += " are not in " + codePage + ", this system's code page: " + quotedList(rewritten) +
                ". They were read as Cyrillic in " + readAs;
    text += ", and are written in " + codePage + " from the next save on";
    if (!kept.empty())
        text += "; " + codePage + " cannot hold " + quotedList(kept) + ", kept in " + readAs;
    return text;
}
