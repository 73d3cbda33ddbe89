#include "TaskList.h"

#include "TaskEntry.h"

TaskList TaskList::designDefault()
{
    TaskList list;
    list.m_lines = {"My work"};
    list.m_selected = 0;
    return list;
}

void TaskList::select(int index)
{
    m_selected = (index >= 0 && index < size()) ? index : NoSelection;
}

const std::string *TaskList::selectedLine() const
{
    return m_selected == NoSelection ? nullptr : &m_lines[static_cast<std::size_t>(m_selected)];
}

void TaskList::setLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);
    m_selected = NoSelection;
}

void TaskList::append(std::string line)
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

void TaskList::replaceSelected(std::string line)
{
    if (m_selected != NoSelection)
        m_lines[static_cast<std::size_t>(m_selected)] = std::move(line);
}

std::string TaskList::currentTaskName() const
{
    const std::string *line = selectedLine();
    return line ? TaskEntry::fromLine(*line).name : std::string();
}
