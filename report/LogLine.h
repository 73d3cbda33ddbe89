#pragma once

#include <chrono>
#include <string_view>

// One record line of the log, as a report reads it.
struct LogRecord
{
    // When the run ended: the date column, on the local clock.
    std::chrono::local_seconds end{};
    // Of added time, the amount, which may be negative.
    std::chrono::seconds run{0};
    // The task's name (UTF-8); a Reset's without its "    RESET", added
    // time's without its "    ADDED".
    std::string_view task;
    bool reset = false;
    // Time the user added by hand, not a run: it counts on its line's day.
    bool added = false;
};

// What a line of the log is to a report.
enum class LogLineKind
{
    Record,
    Header,
    // Empty, or blanks only.
    Blank,
    // Not in the log's form: a hand edit or damaged bytes.
    Unreadable,
};

// Reads one line of the log, given without its line end. Only a Record sets
// record, whose task then points into line. A record has the date column
// "yyyy-mm-dd hh?nn?ss" (a valid date and time, "?" any one character but a
// digit, the same twice), the run and the total as "%.2d:%.2d:%.2d" (a
// negative total carries a sign in its fields), three blanks between the
// columns and a task text of valid UTF-8; no zero byte anywhere. A Reset is a
// record of no run whose task ends in "    RESET". Added time is a record
// whose task ends in "    ADDED"; its run may be negative, as a total is.
LogLineKind readLogLine(std::string_view line, LogRecord &record);
