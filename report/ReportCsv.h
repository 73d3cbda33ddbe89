#pragma once

#include "ReportTotals.h"

#include <string>
#include <string_view>

// One CSV field as RFC 4180 writes it: in double quotes, each quote doubled,
// when it holds a quote, a comma, a CR or an LF; as it is otherwise.
std::string csvField(std::string_view text);

// A name a spreadsheet would take for a formula (it begins with "=", "+",
// "-", "@", a tab or a CR) with a "'" before it, which makes it text; any
// other as it is.
std::string defusedText(std::string_view text);

// How the CSV writes the tasks' names.
enum class CsvNames
{
    // Safe to open in a spreadsheet: as defusedText makes them.
    Defused,
    // Exactly as logged, for a script.
    Raw,
};

// The report as RFC 4180 CSV in UTF-8: the header row "date,task,seconds",
// then one row per day and task with a run or added time (YYYY-MM-DD, the
// task's name, the whole seconds), by date, then in the tasks' order. Resets
// are left out.
// Every record ends in CR LF.
std::string reportCsv(const ReportTotals &totals, CsvNames names = CsvNames::Defused);
