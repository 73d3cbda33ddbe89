/*
 * Writes the JSON by hand into one string. Names, dates and paths all go through jsonString, which
 * decodes a character at a time and asks escapedCharacter whether it must be replaced. Separators
 * are put before each item but the first, so no list ends in a comma.
 */
#include "ReportJson.h"

#include "DateText.h"
#include "Utf8.h"

#include <cstdio>

namespace {

// An empty result means that the character needs no escape, and jsonString then copies its
// original bytes.
std::string escapedCharacter(char32_t c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
        char text[8];
        std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(c));
        return text;
    }
    return {};
}

std::string dateOrNull(const std::optional<std::chrono::local_days> &day)
{
    return day ? jsonString(dateText(*day)) : "null";
}

} // namespace

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    out.reserve(text.size() + 2);
    while (!text.empty()) {
        char32_t c;
        const std::size_t length = decodeUtf8(text, c);
        if (length == 0) {
            out += ReplacementCharacter;
            // Skips a single byte, so that a valid character right after a bad byte is still read.
            text.remove_prefix(1);
            continue;
        }
        const std::string escaped = escapedCharacter(c);
        if (escaped.empty())
            out.append(text.substr(0, length));
        else
            out += escaped;
        text.remove_prefix(length);
    }
    out += '"';
    return out;
}

std::string reportJson(const ReportTotals &totals, const std::vector<std::string> &logs)
{
    const Period &period = totals.period();
    std::string out = "{\n  \"period\": {\"from\": " + dateOrNull(period.first) +
                      ", \"to\": " + dateOrNull(period.last) + "},\n  \"logs\": [";
    for (std::size_t i = 0; i < logs.size(); ++i)
        out += (i > 0 ? ", " : "") + jsonString(logs[i]);
    out += "],\n  \"days\": [";
    const std::vector<ReportTotals::Day> days = totals.days();
    for (std::size_t d = 0; d < days.size(); ++d) {
        const ReportTotals::Day &day = days[d];
        // Time taken away counts as negative, so the day's figure equals the sum of its tasks'
        // seconds.
        std::chrono::seconds dayTotal{0};
        for (const ReportTotals::TaskDay &task : day.tasks)
            dayTotal += task.time;
        out += d > 0 ? ",\n" : "\n";
        out += "    {\"date\": " + jsonString(dateText(day.date)) +
               ", \"seconds\": " + std::to_string(dayTotal.count()) + ", \"tasks\": [";
        for (std::size_t t = 0; t < day.tasks.size(); ++t) {
            const ReportTotals::TaskDay &task = day.tasks[t];
            out += t > 0 ? ",\n" : "\n";
            out += "      {\"task\": " + jsonString(totals.taskName(task.task)) +
                   ", \"seconds\": " + std::to_string(task.time.count()) +
                   ", \"reset\": " + (task.reset ? "true" : "false") +
                   ", \"added\": " + std::to_string(task.addedTime.count()) + "}";
        }
        out += "\n    ]}";
    }
    // With no days the bracket closes at once and gives an empty list.
    out += days.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}
