#pragma once

#include "ReportTotals.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// The report's rows, before a form is given to them: each day with a run, a
// Reset or added time, its tasks and its total, then the period with each
// task's total and the grand total. The table and the HTML show these.
struct ReportRow
{
    enum class Kind
    {
        Task,
        DayTotal,
        Total,
    };
    Kind kind = Kind::Task;
    // Of a task's row.
    std::size_t task = 0;
    std::chrono::seconds time{0};
    bool reset = false;
    bool added = false;
};

struct ReportBlock
{
    // "YYYY-MM-DD Ddd" for a day; the period's first and last day for the
    // period ("YYYY-MM-DD to YYYY-MM-DD", one date for a period of one day).
    std::string heading;
    std::vector<ReportRow> rows;
};

// Empty when the period has no day to list.
std::vector<ReportBlock> reportBlocks(const ReportTotals &totals);

// A time as h:mm:ss, the hours unbounded; a negative one with a minus first.
std::string clockText(std::chrono::seconds time);

// The label of a total's row.
std::string_view totalLabel(ReportRow::Kind kind);

// What marks a task's row of a day: "(reset)", "(added)", "(reset, added)"
// or nothing.
std::string rowMarker(const ReportRow &row);
