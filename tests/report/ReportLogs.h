#pragma once

#include "ActivityLog.h"
#include "LogReader.h"
#include "ReportTotals.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Days, log lines and read logs for the report's tests.

inline std::chrono::local_days date(int y, unsigned m, unsigned d)
{
    return std::chrono::local_days(std::chrono::year(y) / std::chrono::month(m) /
                                   std::chrono::day(d));
}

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

inline const std::string LogHeader = std::string(ActivityLog::Header) + "\r\n";

// The log's bytes read whole into totals of the period.
inline ReportTotals totalsOf(std::string_view log, Period period = Period::all())
{
    ReportTotals totals(period);
    LogReader reader(totals);
    reader.feed(log);
    reader.finish();
    return totals;
}
