#pragma once

#include "Period.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The forms a report is written in.
enum class ReportForm
{
    Table,
    Csv,
    Json,
    Html,
};

// What "hourwick --report" was asked for.
struct ReportRequest
{
    Period period;
    ReportForm form = ReportForm::Table;
    // The CSV's names exactly as logged, not defused for a spreadsheet.
    bool raw = false;
    // The logs to read, in their order; the program's own when none is named.
    std::vector<std::filesystem::path> logs;
    // Where the HTML goes instead of standard output.
    std::optional<std::filesystem::path> output;
};

// Reads the report's arguments, those after --report: a period (today, week,
// month or all, the default; or --from YYYY-MM-DD --to YYYY-MM-DD, both days
// included), one form of --csv (with --raw, the names as logged), --json and
// --html (with --output FILE, into that file), and --log FILE, as often as
// there are logs. today, the local date, places the periods. Arguments that
// do not read give the reason instead, in one line.
std::variant<ReportRequest, std::string>
readReportArguments(const std::vector<std::string_view> &arguments, std::chrono::local_days today);
