/*
 * Holds the task lines together with the index of the selected one. Every change leaves that index
 * at NoSelection or inside the list, and selectedLine relies on this when it indexes unchecked.
 */
#include "TaskList.h"

#include "TaskEntry.h"

TaskList TaskList::designDefault()
{
    TaskList list;
    list.m_lines = {CodePageText("My work")};
    list.m_selected = 0;
    return list;
}

void TaskList::select(int index)
{
    m_selected = (index >= 0 && index < size()) ? index : NoSelection;
}

// The pointer leads into the vector, so use it before the next append, removeAt or setLines.
const CodePageText *TaskList::selectedLine() const
{
    return m_selected == NoSelection ? nullptr : &m_lines[static_cast<std::size_t>(m_selected)];
}

void TaskList::setLines(std::vector<CodePageText> lines)
{
    m_lines = std::move(lines);
    m_selected = NoSelection;
}

void TaskList::append(CodePageText line)
{
    m_lines.push_back(std::move(line));
}

void TaskList::removeAt(int index)
{
    if (index < 0 || index >= size())
        return;
    m_lines.erase(m_lines.begin() + index);
    if (m_selected == index)
        m_selected = NoSelection;
    else if (m_selected > index)
        --m_selected;
}

void TaskList::replaceSelected(CodePageText line)
{
    if (m_selected != NoSelection)
        m_lines[static_cast<std::size_t>(m_selected)] = std::move(line);
}

void TaskList::replaceAt(int index, CodePageText line)
{
    if (index >= 0 && index < size())
        m_lines[static_cast<std::size_t>(index)] = std::move(line);
}

CodePageText TaskList::currentTaskName() const
{
    const CodePageText *line = selectedLine();
    return line ? TaskEntry::fromLine(*line).name : CodePageText();
}
