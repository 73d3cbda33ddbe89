/*
 * Renders the totals as one HTML page held in a string. reportHtml writes the head, the title and
 * the log paths, then, if there is a day to show, a Chart's SVG and legend and the tables. Chart's
 * constructor goes through the days once to fix the dates, the colours and the hour axis, which
 * svg and legend then only read. Task names, headings and log paths pass through htmlText before
 * they enter the markup.
 */
#include "ReportHtml.h"

#include "DateText.h"
#include "ReportBlocks.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>

using namespace std::chrono;
// Not the member days().
using Days = std::chrono::days;

namespace {

constexpr std::string_view NoTaskName = "(no task)";

// Twelve colours far enough apart to tell, dark enough for white paper.
constexpr std::array<std::string_view, 12> Palette{
    "#1f6fb4", "#e8731a", "#2e9a3a", "#c9302c", "#7b52ab", "#8c5a3c",
    "#d45fa6", "#5f6b73", "#a8a820", "#17a2b8", "#f0b400", "#3b3f8f",
};

// The chart's measures, in CSS pixels: on a screen one unit of the SVG is
// one pixel.
constexpr int PlotHeight = 240;
constexpr int PlotTop = 12;
// The hour labels end at x = 40 and the grid lines start at 44, both left of the first slot at 48.
constexpr int AxisWidth = 48;
constexpr int SlotWidth = 36;
// Centred in its slot, a bar has (36 - 24) / 2 = 6 pixels free on each side.
constexpr int BarWidth = 24;
// Holds two lines of text, the weekday 14 and the day of the month 28 pixels below the base line.
constexpr int LabelHeight = 36;
// A chart of up to a year shows every day of it, those without time too; a
// longer one only the days with time, or stray dates decades apart would
// give a chart of thousands of empty days.
constexpr long long MostEmptySlots = 366;

// In print the SVG gets a width of 100% and scales by its viewBox, so a long chart shrinks to the
// page. The rule break-inside keeps a table from being split between columns or pages.
constexpr std::string_view Style = R"(
body { font-family: sans-serif; font-size: 11pt; color: #222; margin: 1.5em; }
h1 { font-size: 1.4em; margin: 0 0 0.3em; }
p.logs { margin: 0 0 1em; color: #555; font-size: 0.9em; }
svg.chart { display: block; margin-bottom: 0.5em; }
svg.chart text { font-size: 11px; fill: #444; }
svg.chart line { stroke: #ccc; stroke-width: 1; }
svg.chart line.base { stroke: #666; }
svg.chart rect.bar { shape-rendering: crispEdges; }
ul.legend { list-style: none; padding: 0; margin: 0 0 1em; }
ul.legend li { display: inline-block; margin: 0 1.2em 0.3em 0; }
ul.legend span { display: inline-block; width: 0.8em; height: 0.8em; margin-right: 0.3em; }
div.days { column-width: 20em; column-gap: 2em; }
table { border-collapse: collapse; margin: 0 0 1em; break-inside: avoid; }
th { text-align: left; padding: 0.2em 0; }
td { padding: 0.05em 0.6em 0.05em 0; }
td.time { text-align: right; font-variant-numeric: tabular-nums; }
tr.total td { border-top: 1px solid #999; }
td.marker { color: #777; font-size: 0.9em; }
@page { size: A4 portrait; margin: 12mm; }
@media print {
  body { margin: 0; font-size: 7pt; line-height: 1.15; }
  h1 { font-size: 11pt; }
  svg.chart { width: 100%; height: auto; max-height: 65mm; }
  div.days { column-count: 4; column-width: auto; column-gap: 5mm; }
  table { margin-bottom: 1.5mm; }
  td { padding: 0 0.4em 0 0; }
  ul.legend { margin-bottom: 2mm; }
}
)";

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Already escaped, so callers must not pass the result through htmlText again.
std::string shownName(const ReportTotals &totals, std::size_t task)
{
    const std::string &name = totals.taskName(task);
    return htmlText(name.empty() ? NoTaskName : std::string_view(name));
}

// Keeps references to the totals and the days, so both must outlive it. The list of days must not
// be empty, because the constructor may take its first and last entry.
class Chart
{
public:
    Chart(const ReportTotals &totals, const std::vector<ReportTotals::Day> &days)
        : m_totals(totals), m_days(days), m_colours(totals.taskCount())
    {
        const Period &period = totals.period();
        // A bound the period lacks is replaced by the first or last day that has an entry. A bound
        // it has is kept, so empty days at the ends of a week still get their slots.
        m_first = period.first.value_or(days.front().date);
        m_last = period.last.value_or(days.back().date);
        seconds most{0};
        for (const ReportTotals::Day &day : days) {
            seconds stacked{0};
            for (const ReportTotals::TaskDay &task : day.tasks) {
                // Negative time counts as nothing here because svg draws no part for it;
                // subtracting it would make the axis too short for the parts that are drawn.
                stacked += std::max(task.time, seconds(0));
                // A task gets its colour at its first appearance, even if it has no time to draw
                // that day. After twelve tasks the palette starts again: the thirteenth gets index
                // 12 % 12 = 0.
                if (!m_colours[task.task])
                    m_colours[task.task] = Palette[m_coloured++ % Palette.size()];
            }
            most = std::max(most, stacked);
        }
        // Rounded up to whole hours: 3601 seconds give 2. The minimum of 1 keeps the step below
        // from being 0 and the scale in svg from dividing by 0.
        const long long hours = std::max<long long>(1, (most.count() + 3599) / 3600);
        // Leaves at most eight steps on the axis: up to 8 hours the step is 1, from 9 to 16 it is
        // 2.
        m_hourStep = (hours + 7) / 8;
        // The axis ends on a whole step, so that its top line is drawn. With 17 hours the step is
        // 3 and the axis runs to 18.
        m_axisHours = (hours + m_hourStep - 1) / m_hourStep * m_hourStep;
    }

    // Only for a task that has a colour, which each task in m_days has; legend tests for it first.
    std::string colourOf(std::size_t task) const { return std::string(*m_colours[task]); }

    std::string svg() const
    {
        // Both end days count: Monday to Sunday is a difference of 6 but 7 slots.
        const long long span = (m_last - m_first).count() + 1;
        const bool everyDay = span <= MostEmptySlots;
        const long long slots = everyDay ? span : static_cast<long long>(m_days.size());
        const long long width = AxisWidth + slots * SlotWidth;
        const int height = PlotTop + PlotHeight + LabelHeight;
        // Pixels per second. With an axis of 8 hours it is 240 / 28800, so an hour is 30 pixels
        // high.
        const double scale = double(PlotHeight) / (m_axisHours * 3600.0);
        // The y of the zero line. In SVG y grows downwards, so heights are subtracted from it.
        const int base = PlotTop + PlotHeight;
        std::string out = "<svg class=\"chart\" width=\"" + std::to_string(width) + "\" height=\"" +
                          std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
                          ' ' + std::to_string(height) +
                          "\" role=\"img\" aria-label=\"Hours per day\">\n";
        for (long long h = 0; h <= m_axisHours; h += m_hourStep) {
            const std::string y = number(base - h * 3600 * scale);
            out += "<line" + std::string(h == 0 ? " class=\"base\"" : "") + " x1=\"" +
                   std::to_string(AxisWidth - 4) + "\" x2=\"" + std::to_string(width) + "\" y1=\"" +
                   y + "\" y2=\"" + y + "\"/>\n";
            out += "<text x=\"" + std::to_string(AxisWidth - 8) + "\" y=\"" + y +
                   "\" text-anchor=\"end\" dominant-baseline=\"middle\">" + std::to_string(h) +
                   " h</text>\n";
        }
        // Moves on only when a slot's date matches, which relies on m_days being sorted by date;
        // slots for days without an entry leave it where it is.
        auto day = m_days.begin();
        for (long long slot = 0; slot < slots; ++slot) {
            const local_days date = everyDay ? m_first + Days(slot) : m_days[slot].date;
            const long long left = AxisWidth + slot * SlotWidth;
            const std::string x = std::to_string(left + (SlotWidth - BarWidth) / 2);
            const std::string dateString = dateText(date);
            if (day != m_days.end() && day->date == date) {
                double top = base;
                for (const ReportTotals::TaskDay &task : day->tasks) {
                    // Time taken away by hand has no part to draw.
                    if (task.time <= seconds(0))
                        continue;
                    const double height = task.time.count() * scale;
                    // A rect is placed by its upper edge, so the height comes off before drawing,
                    // and the next task then stands on this one. At 30 pixels an hour, a first
                    // part of one hour has its top at 252 - 30 = 222.
                    top -= height;
                    // The data attribute carries the logged name, empty if it was empty, while the
                    // tooltip shows the label for no task.
                    const std::string name = htmlText(m_totals.taskName(task.task));
                    out += "<rect class=\"bar\" data-day=\"" + dateString + "\" data-task=\"" +
                           name + "\" data-seconds=\"" + std::to_string(task.time.count()) +
                           "\" x=\"" + x + "\" y=\"" + number(top) + "\" width=\"" +
                           std::to_string(BarWidth) + "\" height=\"" + number(height) +
                           "\" fill=\"" + colourOf(task.task) + "\"><title>" + dateString + ' ' +
                           shownName(m_totals, task.task) + ' ' + clockText(task.time) +
                           "</title></rect>\n";
                }
                ++day;
            }
            const std::string middle = std::to_string(left + SlotWidth / 2);
            out += "<text x=\"" + middle + "\" y=\"" + std::to_string(base + 14) +
                   "\" text-anchor=\"middle\">" + weekdayText(date) + "</text>\n";
            out += "<text x=\"" + middle + "\" y=\"" + std::to_string(base + 28) +
                   "\" text-anchor=\"middle\">" +
                   std::to_string(unsigned(year_month_day(date).day())) + "</text>\n";
        }
        out += "</svg>\n";
        return out;
    }

    // Goes by task number, not by the order the colours were given. A task without a colour has no
    // entry in the period and is left out.
    std::string legend() const
    {
        std::string out = "<ul class=\"legend\">\n";
        for (std::size_t task = 0; task < m_colours.size(); ++task) {
            if (m_colours[task])
                out += "<li><span style=\"background-color: " + colourOf(task) + "\"></span>" +
                       shownName(m_totals, task) + "</li>\n";
        }
        out += "</ul>\n";
        return out;
    }

private:
    const ReportTotals &m_totals;
    const std::vector<ReportTotals::Day> &m_days;
    local_days m_first, m_last;
    // By task, in the order the tasks first come in the period.
    std::vector<std::optional<std::string_view>> m_colours;
    // Counts the colours given so far and is not wrapped at the palette's size.
    std::size_t m_coloured = 0;
    long long m_hourStep = 1;
    long long m_axisHours = 1;
};

std::string tables(const ReportTotals &totals, const std::vector<ReportBlock> &blocks)
{
    std::string out = "<div class=\"days\">\n";
    for (const ReportBlock &block : blocks) {
        out += "<table>\n<tr><th colspan=\"3\">" + htmlText(block.heading) + "</th></tr>\n";
        for (const ReportRow &row : block.rows) {
            // Only a row of kind Task has its name looked up by row.task; the others take a fixed
            // label.
            const bool total = row.kind != ReportRow::Kind::Task;
            out += total ? "<tr class=\"total\"><td>" : "<tr><td>";
            out += total ? std::string(totalLabel(row.kind)) : shownName(totals, row.task);
            out += "</td><td class=\"time\">" + clockText(row.time) + "</td><td class=\"marker\">" +
                   rowMarker(row) + "</td></tr>\n";
        }
        out += "</table>\n";
    }
    out += "</div>\n";
    return out;
}

} // namespace

std::string htmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c;
        const std::size_t length = decodeUtf8(text, c);
        // The length is tested first, so c is not looked at when decoding failed. A CR is replaced
        // too, as only tab and LF are let through.
        if (length == 0 || (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0))
            out += ReplacementCharacter;
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\'')
            out += "&#39;";
        else
            out.append(text.substr(0, length));
        // A failed decode has length 0; stepping over one byte then keeps the loop from running
        // for ever.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out;
}

std::string reportHtml(const ReportTotals &totals, const std::vector<std::string> &logs)
{
    // Held in a local because Chart refers to it until the page is built.
    const std::vector<ReportTotals::Day> days = totals.days();
    const std::vector<ReportBlock> blocks = reportBlocks(totals);
    // The title comes from the last block's heading, and back() needs at least one block.
    const std::string title = blocks.empty() ? std::string("Hours: none in the period")
                                             : "Hours " + blocks.back().heading;
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>" +
                      htmlText(title) + "</title>\n<style>" + std::string(Style) +
                      "</style>\n</head>\n<body>\n<h1>" + htmlText(title) + "</h1>\n";
    out += "<p class=\"logs\">Logs read:";
    for (std::size_t i = 0; i < logs.size(); ++i)
        out += (i > 0 ? ", " : " ") + htmlText(logs[i]);
    out += "</p>\n";
    // Without a day the page ends after the logs, and Chart is not built on an empty list.
    if (!days.empty()) {
        const Chart chart(totals, days);
        out += chart.svg() + chart.legend() + tables(totals, blocks);
    }
    out += "</body>\n</html>\n";
    return out;
}
