/*
 * Lays the totals out as blocks of rows, one block for each listed day, closed by its total, then
 * one for the whole period. reportBlocks sums by day, by task and overall in a single pass over
 * the days, and the last block is built from those sums. The small functions beside it give the
 * texts for times, labels and marks.
 */
#include "ReportBlocks.h"

#include "DateText.h"

#include <cstdio>
#include <optional>

using namespace std::chrono;

namespace {

std::string periodHeading(const Period &period, const std::vector<ReportTotals::Day> &days)
{
    // An unbounded period takes its ends from the days listed, so days must not be empty;
    // reportBlocks returns before this when it is.
    std::optional<local_days> first = period.first, last = period.last;
    if (!period.isBounded()) {
        first = days.front().date;
        last = days.back().date;
    }
    if (first == last)
        return dateText(*first);
    return dateText(*first) + " to " + dateText(*last);
}

} // namespace

std::string clockText(seconds time)
{
    // The sign is taken off first, because / and % on a negative count would give each field a
    // minus: -3725 is split as 3725 and reads -1:02:05.
    const long long total = time.count() < 0 ? -time.count() : time.count();
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld", time.count() < 0 ? "-" : "",
                  total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string_view totalLabel(ReportRow::Kind kind)
{
    return kind == ReportRow::Kind::DayTotal ? "Day total" : "Total";
}

std::string rowMarker(const ReportRow &row)
{
    if (row.reset && row.added)
        return "(reset, added)";
    if (row.reset)
        return "(reset)";
    if (row.added)
        return "(added)";
    return {};
}

std::vector<ReportBlock> reportBlocks(const ReportTotals &totals)
{
    const std::vector<ReportTotals::Day> days = totals.days();
    // Nothing to list, not even a total of nothing.
    if (days.empty())
        return {};
    // Indexed by task number. An empty entry is a task without a row in the period, which keeps it
    // apart from one whose times sum to 0, such as a Reset alone; that one still gets its summary
    // row.
    std::vector<std::optional<seconds>> taskTimes(totals.taskCount());
    std::vector<ReportBlock> blocks;
    seconds grandTotal{0};
    for (const ReportTotals::Day &day : days) {
        ReportBlock block{dateText(day.date) + ' ' + weekdayText(day.date), {}};
        seconds dayTotal{0};
        for (const ReportTotals::TaskDay &task : day.tasks) {
            block.rows.push_back(
                {ReportRow::Kind::Task, task.task, task.time, task.reset, task.added});
            dayTotal += task.time;
            taskTimes[task.task] = taskTimes[task.task].value_or(seconds(0)) + task.time;
        }
        block.rows.push_back({ReportRow::Kind::DayTotal, 0, dayTotal});
        grandTotal += dayTotal;
        blocks.push_back(std::move(block));
    }

    ReportBlock summary{periodHeading(totals.period(), days), {}};
    for (std::size_t task = 0; task < taskTimes.size(); ++task) {
        if (taskTimes[task])
            summary.rows.push_back({ReportRow::Kind::Task, task, *taskTimes[task]});
    }
    summary.rows.push_back({ReportRow::Kind::Total, 0, grandTotal});
    blocks.push_back(std::move(summary));
    return blocks;
}
