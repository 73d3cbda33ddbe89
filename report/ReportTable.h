#pragma once

#include "ReportTotals.h"

#include <string>

// The report as a table for a terminal: each day with a run or a Reset under
// its date, its tasks with their time (h:mm:ss) and a Reset's marker, and the
// day's total; then the period with each task's total and the grand total.
// Columns line up by the columns the names take on a terminal, not by their
// bytes. Lines end in LF. With no run or Reset in the period, the table is
// empty: no line at all.
std::string reportTable(const ReportTotals &totals);
