#pragma once

#include "ReportTotals.h"

#include <string>
#include <vector>

// The report as a table for a terminal: each day with a run, a Reset or added
// time under its date, its tasks with their time (h:mm:ss) and a marker of a
// Reset or of added time, and the day's total; then the period with each
// task's total and the grand total. Columns line up by the columns the names
// take on a terminal, not by their bytes. Lines end in LF. With no run, Reset
// or added time in the period, the table is empty: no line at all. Given the
// logs it read, it names them first.
std::string reportTable(const ReportTotals &totals, const std::vector<std::string> &logs = {});
