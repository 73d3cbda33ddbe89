#include "TaskEntry.h"

#include "WholeNumber.h"

TaskEntry TaskEntry::fromLine(std::string_view line)
{
    const std::size_t at = line.find(Separator);
    if (at == std::string_view::npos)
        return {std::string(line), std::nullopt};
    return {std::string(line.substr(0, at)), std::string(line.substr(at + Separator.size()))};
}

std::int32_t TaskEntry::total() const
{
    if (!totalText)
        return 0;
    return parseWholeNumber(*totalText).value_or(0);
}

std::string TaskEntry::lineWithTotal(std::string_view name, std::int32_t total)
{
    std::string line(name);
    line += Separator;
    line += std::to_string(total);
    return line;
}
