// The report's reading of any bytes as a log, in a zone with summer time:
// the same totals however the bytes come in chunks, every second of the runs
// that read counted once on the days they covered (from the first instant
// of each day to that of the next, each line's time the first instant its
// clock reads), time added by hand counted whole on its line's day, a
// period's totals those of its days, and two logs that share lines counted
// as one.
#include "LineSplitter.h"
#include "LogLine.h"
#include "LogReader.h"
#include "ReportCsv.h"
#include "ReportHtml.h"
#include "ReportJson.h"
#include "ReportTable.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <time.h>

using namespace std::chrono;

namespace {

struct Reading
{
    std::vector<ReportTotals::Day> days;
    std::uint64_t unreadable;
    std::uint64_t firstUnreadable;
    bool operator==(const Reading &) const = default;
};

Reading read(std::string_view bytes, std::size_t chunk, Period period)
{
    ReportTotals totals(period);
    LogReader reader(totals);
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
        reader.feed(bytes.substr(at, chunk));
    reader.finish();
    // No form may fail on what was read.
    reportTable(totals);
    reportCsv(totals);
    reportJson(totals, {"log.txt"});
    reportHtml(totals, {"log.txt"});
    return {totals.days(), reader.unreadableLines(), reader.firstUnreadableLine()};
}

// The days of logs read one after another, their shared lines once.
std::vector<ReportTotals::Day> merged(const std::vector<std::string_view> &logs)
{
    ReportTotals totals(Period::all());
    LogMerge merge;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        LogReader reader(totals, merge, i);
        reader.feed(logs[i]);
        reader.finish();
    }
    return totals.days();
}

// The bytes up to the end of their count-th line, or all of them.
std::string_view firstLines(std::string_view bytes, std::size_t count)
{
    std::size_t end = 0;
    for (; count > 0 && end < bytes.size(); --count) {
        const std::size_t next = bytes.find_first_of("\r\n", end);
        if (next == std::string_view::npos)
            return bytes;
        end = next + (bytes.substr(next, 2) == "\r\n" ? 2 : 1);
    }
    return bytes.substr(0, end);
}

// The first instant at which the clock reads the time or later: also none
// in the hours before, where a clock put back read it first (every change
// is of a multiple of ten minutes).
bool isFirstInstantOf(const LocalZone &zone, local_seconds time, sys_seconds instant)
{
    if (zone.localOf(instant) < time || zone.localOf(instant - seconds(1)) >= time)
        return false;
    for (minutes before{10}; before <= hours(3); before += minutes(10)) {
        if (zone.localOf(instant - before) >= time)
            return false;
    }
    return true;
}

// One record alone: its run on the days from its start's to its end's, each
// within the day's bounds, the days between whole. Adds its time by day.
void checkRun(const LogRecord &record, std::map<local_days, seconds> &byDay)
{
    const LocalZone zone;
    const sys_seconds end = zone.instantOf(record.end);
    if (!isFirstInstantOf(zone, record.end, end))
        std::abort();
    ReportTotals totals(Period::all(), zone);
    totals.add(record);
    if (record.added) {
        const local_days day = floor<days>(record.end);
        const std::vector<ReportTotals::Day> counted = totals.days();
        if (counted.size() != 1 || counted[0].date != day || counted[0].tasks.size() != 1 ||
            counted[0].tasks[0].time != record.run || counted[0].tasks[0].addedTime != record.run ||
            !counted[0].tasks[0].added)
            std::abort();
        byDay[day] += record.run;
        return;
    }
    if (record.reset || record.run == seconds(0))
        return;
    const sys_seconds start = end - record.run;
    seconds counted{0};
    std::optional<local_days> previous;
    for (const ReportTotals::Day &day : totals.days()) {
        const sys_seconds from = zone.instantOf(local_seconds(day.date));
        const sys_seconds to = zone.instantOf(local_seconds(day.date + days(1)));
        if (!isFirstInstantOf(zone, local_seconds(day.date), from))
            std::abort();
        const seconds expected = std::min(to, end) - std::max(from, start);
        if (day.tasks.size() != 1 || day.tasks[0].time != expected || expected <= seconds(0))
            std::abort();
        // A day between two of the run's days is one the clock skipped.
        if (previous && zone.instantOf(local_seconds(*previous + days(1))) != from)
            std::abort();
        previous = day.date;
        counted += expected;
        byDay[day.date] += expected;
    }
    if (counted != record.run)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("TZ", "Europe/Kyiv", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);

    const Reading whole = read(bytes, bytes.size() + 1, Period::all());
    if (read(bytes, chunk, Period::all()) != whole)
        std::abort();

    // The runs of the lines that read, the reader's byte order mark aside.
    seconds runs{0};
    std::map<local_days, seconds> runsByDay;
    std::string_view unmarked = bytes;
    if (unmarked.starts_with("\xEF\xBB\xBF"))
        unmarked.remove_prefix(3);
    LineSplitter lines;
    const auto onLine = [&](std::string_view line, bool complete) {
        LogRecord record;
        if (complete && readLogLine(line, record) == LogLineKind::Record) {
            runs += record.run;
            checkRun(record, runsByDay);
        }
    };
    lines.feed(unmarked, onLine);
    lines.finish(onLine);
    seconds counted{0};
    std::map<local_days, seconds> countedByDay;
    for (const ReportTotals::Day &day : whole.days) {
        for (const ReportTotals::TaskDay &task : day.tasks) {
            // Only time added by hand may take some away.
            const seconds run = task.time - task.addedTime;
            if (run < seconds(0) || (task.reset && !task.run && run != seconds(0)) ||
                (!task.added && task.addedTime != seconds(0)))
                std::abort();
            counted += task.time;
            countedByDay[day.date] += task.time;
        }
    }
    // The whole log's reading, one zone asked all along, as its lines alone.
    std::erase_if(countedByDay, [](const auto &day) { return day.second == seconds(0); });
    std::erase_if(runsByDay, [](const auto &day) { return day.second == seconds(0); });
    if (counted != runs || countedByDay != runsByDay)
        std::abort();

    // The log merged with itself, or with its first lines, is the log.
    if (merged({bytes, bytes}) != whole.days ||
        merged({firstLines(bytes, data[0] % 8), bytes}) != whole.days)
        std::abort();

    if (whole.days.empty())
        return 0;
    // A period around a day of the log: exactly the whole log's days in it.
    const local_days middle = whole.days[whole.days.size() / 2].date;
    const Period period = Period::between(middle - days(data[0] % 3), middle + days(data[0] % 5));
    Reading expected = whole;
    std::erase_if(expected.days,
                  [&](const ReportTotals::Day &day) { return !period.contains(day.date); });
    if (read(bytes, chunk, period) != expected)
        std::abort();
    return 0;
}
