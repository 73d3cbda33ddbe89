#include "ReportTable.h"

#include "DateText.h"
#include "DisplayWidth.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

namespace {

constexpr std::string_view DayTotalLabel = "Day total";
constexpr std::string_view TotalLabel = "Total";
constexpr std::string_view ResetMarker = "(reset)";
// The name of a run that was stopped with no task selected.
constexpr std::string_view NoTaskName = "(no task)";

// A name as the table shows it, with the columns it takes.
struct ShownName
{
    std::string text;
    std::size_t width = 0;
};

struct Row
{
    const ShownName *name;
    std::string time;
    bool reset = false;
};

// A block of rows under a heading.
struct Block
{
    std::string heading;
    std::vector<Row> rows;
};

std::string clockText(seconds time)
{
    const long long total = time.count();
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

std::string weekdayText(local_days day)
{
    static constexpr const char *Names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return Names[weekday(day).c_encoding()];
}

// A name as a terminal may show it: a control character (a hand edit could
// put one in) would move the cursor or start an escape sequence.
std::string terminalName(const std::string &name)
{
    if (name.empty())
        return std::string(NoTaskName);
    std::string out;
    out.reserve(name.size());
    std::string_view rest = name;
    while (!rest.empty()) {
        char32_t c;
        const std::size_t length = decodeUtf8(rest, c);
        if (length == 0 || c < 0x20 || (c >= 0x7F && c < 0xA0))
            out += '?';
        else
            out.append(rest.substr(0, length));
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out;
}

std::string periodHeading(const Period &period, const std::vector<ReportTotals::Day> &days)
{
    std::optional<local_days> first = period.first, last = period.last;
    if (!period.isBounded()) {
        first = days.front().date;
        last = days.back().date;
    }
    if (first == last)
        return dateText(*first);
    return dateText(*first) + " to " + dateText(*last);
}

std::string render(const std::vector<Block> &blocks)
{
    std::size_t nameWidth = 0, timeWidth = 0;
    for (const Block &block : blocks) {
        for (const Row &row : block.rows) {
            nameWidth = std::max(nameWidth, row.name->width);
            timeWidth = std::max(timeWidth, row.time.size());
        }
    }
    std::string out;
    for (const Block &block : blocks) {
        if (!out.empty())
            out += '\n';
        out += block.heading + '\n';
        for (const Row &row : block.rows) {
            out += "  ";
            out += row.name->text;
            out.append(nameWidth - row.name->width + 2 + timeWidth - row.time.size(), ' ');
            out += row.time;
            if (row.reset) {
                out += "  ";
                out += ResetMarker;
            }
            out += '\n';
        }
    }
    return out;
}

ShownName shownName(std::string text)
{
    const std::size_t width = displayWidth(text);
    return {std::move(text), width};
}

} // namespace

std::string reportTable(const ReportTotals &totals)
{
    const std::vector<ReportTotals::Day> days = totals.days();
    // Nothing to list, not even a total of nothing.
    if (days.empty())
        return {};
    const ShownName dayTotalLabel = shownName(std::string(DayTotalLabel));
    const ShownName totalLabel = shownName(std::string(TotalLabel));
    // Each task's name is made fit for a terminal and measured once.
    std::vector<std::optional<ShownName>> names(totals.taskCount());
    std::vector<seconds> taskTimes(totals.taskCount(), seconds(0));
    const auto nameOf = [&](std::size_t task) -> const ShownName * {
        if (!names[task])
            names[task] = shownName(terminalName(totals.taskName(task)));
        return &*names[task];
    };

    std::vector<Block> blocks;
    seconds grandTotal{0};
    for (const ReportTotals::Day &day : days) {
        Block block{dateText(day.date) + ' ' + weekdayText(day.date), {}};
        seconds dayTotal{0};
        for (const ReportTotals::TaskDay &task : day.tasks) {
            block.rows.push_back({nameOf(task.task), clockText(task.time), task.reset});
            dayTotal += task.time;
            taskTimes[task.task] += task.time;
        }
        block.rows.push_back({&dayTotalLabel, clockText(dayTotal)});
        grandTotal += dayTotal;
        blocks.push_back(std::move(block));
    }

    Block summary{periodHeading(totals.period(), days), {}};
    for (std::size_t task = 0; task < names.size(); ++task) {
        if (names[task])
            summary.rows.push_back({&*names[task], clockText(taskTimes[task])});
    }
    summary.rows.push_back({&totalLabel, clockText(grandTotal)});
    blocks.push_back(std::move(summary));
    return render(blocks);
}
