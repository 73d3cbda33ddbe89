#include "ReportTable.h"

#include "DisplayWidth.h"
#include "ReportBlocks.h"
#include "Utf8.h"

#include <algorithm>
#include <optional>

namespace {

// The name of a run that was stopped with no task selected.
constexpr std::string_view NoTaskName = "(no task)";

// A name as the table shows it, with the columns it takes.
struct ShownName
{
    std::string text;
    std::size_t width = 0;
};

// A text as a terminal may show it: a control character (a hand edit could
// put one in) would move the cursor or start an escape sequence.
std::string terminalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c;
        const std::size_t length = decodeUtf8(text, c);
        if (length == 0 || c < 0x20 || (c >= 0x7F && c < 0xA0))
            out += '?';
        else
            out.append(text.substr(0, length));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out;
}

ShownName shownName(std::string text)
{
    const std::size_t width = displayWidth(text);
    return {std::move(text), width};
}

} // namespace

std::string reportTable(const ReportTotals &totals, const std::vector<std::string> &logs)
{
    const std::vector<ReportBlock> blocks = reportBlocks(totals);
    if (blocks.empty())
        return {};
    const ShownName dayTotalLabel = shownName(std::string(totalLabel(ReportRow::Kind::DayTotal)));
    const ShownName grandTotalLabel = shownName(std::string(totalLabel(ReportRow::Kind::Total)));
    // Each task's name is made fit for a terminal and measured once.
    std::vector<std::optional<ShownName>> names(totals.taskCount());
    const auto nameOf = [&](const ReportRow &row) -> const ShownName & {
        if (row.kind == ReportRow::Kind::DayTotal)
            return dayTotalLabel;
        if (row.kind == ReportRow::Kind::Total)
            return grandTotalLabel;
        if (!names[row.task]) {
            const std::string &name = totals.taskName(row.task);
            names[row.task] =
                shownName(name.empty() ? std::string(NoTaskName) : terminalText(name));
        }
        return *names[row.task];
    };

    std::size_t nameWidth = 0, timeWidth = 0;
    for (const ReportBlock &block : blocks) {
        for (const ReportRow &row : block.rows) {
            nameWidth = std::max(nameWidth, nameOf(row).width);
            timeWidth = std::max(timeWidth, clockText(row.time).size());
        }
    }
    std::string out;
    if (!logs.empty()) {
        out += "Logs read\n";
        for (const std::string &log : logs)
            out += "  " + terminalText(log) + '\n';
        out += '\n';
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (b > 0)
            out += '\n';
        out += blocks[b].heading + '\n';
        for (const ReportRow &row : blocks[b].rows) {
            const ShownName &name = nameOf(row);
            const std::string time = clockText(row.time);
            out += "  ";
            out += name.text;
            out.append(nameWidth - name.width + 2 + timeWidth - time.size(), ' ');
            out += time;
            const std::string marker = rowMarker(row);
            if (!marker.empty())
                out += "  " + marker;
            out += '\n';
        }
    }
    return out;
}
