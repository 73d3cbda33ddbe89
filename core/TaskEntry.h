#pragma once

#include "CodePageText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One line of the task list: a bare name, or the name, " @ " and the task's
// accumulated seconds. Only the first " @ " of a line counts.
struct TaskEntry
{
    static constexpr std::string_view Separator = " @ ";

    CodePageText name;
    // The text after the separator; empty optional for a bare name.
    std::optional<std::string> totalText;

    static TaskEntry fromLine(const CodePageText &line);

    bool hasTotal() const { return totalText.has_value(); }
    // The accumulated seconds, read leniently: a bare name or an unreadable total is 0.
    std::int32_t total() const;

    // The line of a task with a total: name, " @ ", the total in plain decimal.
    static CodePageText lineWithTotal(const CodePageText &name, std::int32_t total);
};
