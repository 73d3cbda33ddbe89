#pragma once

#include "ReportTotals.h"

#include <string>
#include <string_view>

// One CSV field as RFC 4180 writes it: in double quotes, each quote doubled,
// when it holds a quote, a comma, a CR or an LF; as it is otherwise.
std::string csvField(std::string_view text);

// The report as RFC 4180 CSV in UTF-8: the header row "date,task,seconds",
// then one row per day and task with a run (YYYY-MM-DD, the task's name, the
// whole seconds), by date, then in the tasks' order. Resets are left out.
// Every record ends in CR LF.
std::string reportCsv(const ReportTotals &totals);
