#pragma once

#include "ActivityLog.h"
#include "LocalZone.h"
#include "LogReader.h"
#include "ReportTotals.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Days, log lines, zones and read logs for the report's tests.

inline std::chrono::local_days date(int y, unsigned m, unsigned d)
{
    return std::chrono::local_days(std::chrono::year(y) / std::chrono::month(m) /
                                   std::chrono::day(d));
}

inline std::chrono::sys_seconds utc(int y, unsigned m, unsigned d, int hour)
{
    return std::chrono::sys_days(std::chrono::year(y) / std::chrono::month(m) /
                                 std::chrono::day(d)) +
           std::chrono::hours(hour);
}

// Zones of fixed rules, the same on every system.
inline std::chrono::seconds noOffset(std::chrono::sys_seconds)
{
    return std::chrono::seconds(0);
}

// Two hours ahead of UTC, three in the summer of 2024: from 31 March 03:00,
// which becomes 04:00, to 27 October 04:00, which becomes 03:00.
inline std::chrono::seconds summerTimeOffset(std::chrono::sys_seconds instant)
{
    const bool summer = instant >= utc(2024, 3, 31, 1) && instant < utc(2024, 10, 27, 1);
    return std::chrono::hours(summer ? 3 : 2);
}

// Ten hours behind UTC, then fourteen ahead: 29 December 2011 ends at
// midnight and the 31st begins.
inline std::chrono::seconds skippedDayOffset(std::chrono::sys_seconds instant)
{
    return std::chrono::hours(instant < utc(2011, 12, 30, 10) ? -10 : 14);
}

// Four hours ahead of UTC, then three from 1 October 2024 00:00, which
// becomes 23:00 on 30 September again.
inline std::chrono::seconds midnightChangeOffset(std::chrono::sys_seconds instant)
{
    return std::chrono::hours(instant < utc(2024, 9, 30, 20) ? 4 : 3);
}

inline const LocalZone Utc(noOffset);
inline const LocalZone SummerTime(summerTimeOffset);
inline const LocalZone SkippedDay(skippedDayOffset);
inline const LocalZone MidnightChange(midnightChangeOffset);

// A record line as the program writes it, with its CR LF.
inline std::string logLine(const LocalTime &when, std::string_view task, std::int32_t run,
                           std::string_view separator = ":")
{
    return ActivityLog::recordLine(when, task, run, run, separator) + "\r\n";
}

inline std::string resetLine(const LocalTime &when, std::string_view task)
{
    return ActivityLog::recordLine(when, std::string(task) + "    RESET", 0, 0) + "\r\n";
}

// Time added by hand: the run column is the amount.
inline std::string addedLine(const LocalTime &when, std::string_view task, std::int32_t amount)
{
    return ActivityLog::recordLine(when, std::string(task) + "    ADDED", amount, amount) + "\r\n";
}

inline const std::string LogHeader = std::string(ActivityLog::Header) + "\r\n";

// The log's bytes read whole into totals of the period.
inline ReportTotals totalsOf(std::string_view log, Period period = Period::all(),
                             LocalZone zone = Utc)
{
    ReportTotals totals(period, zone);
    LogReader reader(totals);
    reader.feed(log);
    reader.finish();
    return totals;
}

// A task's time on a day, as the totals hold it.
struct Cell
{
    std::chrono::local_days date;
    std::string task;
    long long seconds;
    bool reset = false;
    // The time added by hand, when some was.
    std::optional<long long> added = std::nullopt;
    bool operator==(const Cell &) const = default;
    friend void PrintTo(const Cell &c, std::ostream *os)
    {
        const std::chrono::year_month_day d(c.date);
        *os << int(d.year()) << "-" << unsigned(d.month()) << "-" << unsigned(d.day()) << " "
            << c.task << " " << c.seconds << (c.reset ? " reset" : "");
        if (c.added)
            *os << " added " << *c.added;
    }
};

inline std::vector<Cell> cellsOf(const ReportTotals &totals)
{
    std::vector<Cell> cells;
    for (const ReportTotals::Day &d : totals.days()) {
        for (const ReportTotals::TaskDay &t : d.tasks)
            cells.push_back({d.date, totals.taskName(t.task), t.time.count(), t.reset,
                             t.added ? std::optional(t.addedTime.count()) : std::nullopt});
    }
    return cells;
}
