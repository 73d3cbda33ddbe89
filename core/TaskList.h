#pragma once

#include "CodePageText.h"

#include <string>
#include <vector>

// The ordered, unsorted lines of the task drop-down and its selected line.
class TaskList
{
public:
    static constexpr int NoSelection = -1;

    // The list of a first start: the single line "My work", selected.
    static TaskList designDefault();

    const std::vector<CodePageText> &lines() const { return m_lines; }
    int size() const { return static_cast<int>(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }

    int selectedIndex() const { return m_selected; }
    // Selects the line at index; an index outside the list selects nothing.
    void select(int index);
    // The selected line, or nullptr when nothing is selected.
    const CodePageText *selectedLine() const;

    // Replaces every line; afterwards nothing is selected.
    void setLines(std::vector<CodePageText> lines);
    void append(CodePageText line);
    void removeAt(int index);
    void replaceSelected(CodePageText line);
    // The selection stays; an index outside the list changes nothing.
    void replaceAt(int index, CodePageText line);

    // The selected task's name without its total; empty when nothing is selected.
    CodePageText currentTaskName() const;

private:
    std::vector<CodePageText> m_lines;
    int m_selected = NoSelection;
};
