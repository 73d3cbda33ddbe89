/*
 * Converts between plain strings and the task types, so that tests can build a list and compare
 * its lines as ordinary vectors of strings.
 */
#pragma once

#include "CodePageText.h"
#include "TaskList.h"

#include <ostream>
#include <string>
#include <vector>

// Task lines in the tests are written as plain strings of code-page bytes.
inline TaskList taskListOf(const std::vector<std::string> &lines, int selected)
{
    std::vector<CodePageText> texts;
    for (const std::string &line : lines)
        texts.emplace_back(line);
    TaskList list;
    list.setLines(std::move(texts));
    list.select(selected);
    return list;
}

inline std::vector<std::string> bytesOf(const std::vector<CodePageText> &texts)
{
    std::vector<std::string> bytes;
    for (const CodePageText &text : texts)
        bytes.push_back(text.bytes());
    return bytes;
}

inline std::vector<std::string> linesOf(const TaskList &tasks)
{
    return bytesOf(tasks.lines());
}

// GoogleTest finds this overload by its name when it prints a value. The quotes make empty texts
// and trailing spaces visible in a failure message.
inline void PrintTo(const CodePageText &text, std::ostream *os)
{
    *os << '"' << text.bytes() << '"';
}
