/*
 * Appends one record at a time to a single string. A name goes through defusedText before
 * csvField, so that an added apostrophe ends up inside the quotes.
 */
#include "ReportCsv.h"

#include "DateText.h"

std::string csvField(std::string_view text)
{
    if (text.find_first_of("\",\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        // The field a"b comes out as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string defusedText(std::string_view text)
{
    // The empty test must come first, since front() needs a character.
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
        return std::string(text);
    return "'" + std::string(text);
}

std::string reportCsv(const ReportTotals &totals, CsvNames names)
{
    std::string out = "date,task,seconds\r\n";
    for (const ReportTotals::Day &day : totals.days()) {
        const std::string date = dateText(day.date);
        for (const ReportTotals::TaskDay &task : day.tasks) {
            // The flags decide, not the time: a run of no time still gives a row with 0 seconds.
            if (!task.run && !task.added)
                continue;
            out += date;
            out += ',';
            const std::string &name = totals.taskName(task.task);
            out += csvField(names == CsvNames::Raw ? name : defusedText(name));
            out += ',';
            out += std::to_string(task.time.count());
            out += "\r\n";
        }
    }
    return out;
}
