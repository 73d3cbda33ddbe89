#pragma once

#include "ReportTotals.h"

#include <string>
#include <string_view>
#include <vector>

// A JSON string of text, quotes included: a quote, a backslash and the
// control characters (U+0000 to U+001F, U+007F) escaped, U+2028 and U+2029
// too (a script may take the JSON for its own code), every byte that starts
// no valid UTF-8 sequence replaced by U+FFFD, and all other text as it is.
std::string jsonString(std::string_view text);

// The report as one JSON document in UTF-8, LF line ends:
// {"period": {"from": "YYYY-MM-DD", "to": "YYYY-MM-DD"} (both null for the
// whole log), "logs": [the logs' paths], "days": [{"date", "seconds" (the
// day's total), "tasks": [{"task", "seconds", "reset", "added"}]}]}, the days
// with a run, a Reset or added time by date, their tasks in the tasks' order.
// A task's seconds include its added time ("added", the seconds added by
// hand, 0 when none; negative when taken away); "reset" tells whether it was
// reset that day. Names are exactly as logged.
std::string reportJson(const ReportTotals &totals, const std::vector<std::string> &logs);
