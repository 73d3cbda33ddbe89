#pragma once

#include "LocalZone.h"
#include "LogLine.h"
#include "Period.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The time of every task on every day of a period, summed from the log's
// records. Tasks are numbered in the order of their first appearance in the
// log, which is the order a report lists them in.
class ReportTotals
{
public:
    // The zone reads the log's local times; the system's by default.
    explicit ReportTotals(Period period, LocalZone zone = LocalZone());

    const Period &period() const { return m_period; }

    // Counts a run on the days it covered, within the period: it ended at
    // the instant of the record's end and started its duration (real
    // seconds) before, and it is split at every local midnight in between,
    // so a day of a change of summer time holds 23 or 25 hours. A run of no
    // time counts on its end's day. A Reset adds no time; it marks its task
    // on its day. Added time counts whole on its line's day, and is marked
    // there.
    void add(const LogRecord &record);

    struct TaskDay
    {
        std::size_t task = 0;
        std::chrono::seconds time{0};
        // A run counted on this day, if only one of no time.
        bool run = false;
        bool reset = false;
        // Time added by hand counted on this day, and its sum (in time).
        bool added = false;
        std::chrono::seconds addedTime{0};
        bool operator==(const TaskDay &) const = default;
    };
    struct Day
    {
        std::chrono::local_days date;
        std::vector<TaskDay> tasks;
        bool operator==(const Day &) const = default;
    };
    // The days of the period with a run, a Reset or added time, by date; on each, its
    // tasks in their order.
    std::vector<Day> days() const;

    std::size_t taskCount() const { return m_taskNames.size(); }
    const std::string &taskName(std::size_t task) const { return m_taskNames[task]; }

private:
    struct Cell
    {
        std::chrono::seconds time{0};
        bool run = false;
        bool reset = false;
        bool added = false;
        std::chrono::seconds addedTime{0};
    };
    // Finds a task's name without copying it.
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::size_t taskNumber(std::string_view name);
    Cell &cell(std::chrono::local_days day, std::size_t task);

    Period m_period;
    LocalZone m_zone;
    // The first instant of the period and the first after it.
    std::optional<std::chrono::sys_seconds> m_from, m_to;
    std::vector<std::string> m_taskNames;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_taskNumbers;
    // By day and task, the day's number in the high half of the key.
    std::unordered_map<std::uint64_t, Cell> m_cells;
};
