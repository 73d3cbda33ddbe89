#pragma once

#include "Period.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What "hourwick --report" was asked for.
struct ReportRequest
{
    Period period;
    bool csv = false;
    // The CSV's names exactly as logged, not defused for a spreadsheet.
    bool raw = false;
    // The log to read; the program's own when none is named.
    std::optional<std::filesystem::path> log;
};

// Reads the report's arguments, those after --report: a period (today, week,
// month or all, the default; or --from YYYY-MM-DD --to YYYY-MM-DD, both days
// included), --csv (with --raw, the names as logged) and --log FILE. today, the local date, places
// the periods. Arguments that do not read give the reason instead, in one line.
std::variant<ReportRequest, std::string>
readReportArguments(const std::vector<std::string_view> &arguments, std::chrono::local_days today);
