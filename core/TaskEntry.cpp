/*
 * Splits a task line at its first separator and builds one back; a total written by lineWithTotal
 * reads back unchanged as long as the name holds no separator.
 */
#include "TaskEntry.h"

#include "WholeNumber.h"

TaskEntry TaskEntry::fromLine(const CodePageText &line)
{
    // The separator is ASCII, which every 8-bit code page holds as itself.
    const std::string &bytes = line.bytes();
    const std::size_t at = bytes.find(Separator);
    if (at == std::string::npos)
        return {line, std::nullopt};
    // "Work @ 5 @ 7" gives the name "Work" and the text "5 @ 7", which total() reads as 0.
    return {CodePageText(bytes.substr(0, at)), bytes.substr(at + Separator.size())};
}

std::int32_t TaskEntry::total() const
{
    if (!totalText)
        return 0;
    return parseWholeNumber(*totalText).value_or(0);
}

CodePageText TaskEntry::lineWithTotal(const CodePageText &name, std::int32_t total)
{
    std::string line = name.bytes();
    line += Separator;
    line += std::to_string(total);
    return CodePageText(std::move(line));
}
