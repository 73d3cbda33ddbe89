#include "ReportTotals.h"

#include <algorithm>

using namespace std::chrono;
// Not the member days().
using Days = std::chrono::days;

namespace {

// Days before 1970 have negative numbers: the bias keeps the keys in the
// order of the days.
constexpr std::int64_t DayBias = std::int64_t{1} << 31;

std::uint64_t cellKey(local_days day, std::size_t task)
{
    const auto dayNumber = static_cast<std::uint64_t>(day.time_since_epoch().count() + DayBias);
    return dayNumber << 32 | static_cast<std::uint32_t>(task);
}

local_days dayOfKey(std::uint64_t key)
{
    return local_days(Days(static_cast<std::int64_t>(key >> 32) - DayBias));
}

std::size_t taskOfKey(std::uint64_t key)
{
    return static_cast<std::uint32_t>(key);
}

} // namespace

ReportTotals::ReportTotals(Period period, LocalZone zone) : m_period(period), m_zone(zone)
{
    if (m_period.first)
        m_from = m_zone.instantOf(local_seconds(*m_period.first));
    if (m_period.last)
        m_to = m_zone.instantOf(local_seconds(*m_period.last + Days(1)));
}

std::size_t ReportTotals::taskNumber(std::string_view name)
{
    const auto found = m_taskNumbers.find(name);
    if (found != m_taskNumbers.end())
        return found->second;
    m_taskNames.emplace_back(name);
    m_taskNumbers.emplace(m_taskNames.back(), m_taskNames.size() - 1);
    return m_taskNames.size() - 1;
}

ReportTotals::Cell &ReportTotals::cell(local_days day, std::size_t task)
{
    return m_cells[cellKey(day, task)];
}

void ReportTotals::add(const LogRecord &record)
{
    // Every record gives its task its place, also one outside the period.
    const std::size_t task = taskNumber(record.task);
    const local_days endDay = floor<Days>(record.end);
    if (record.added) {
        if (!m_period.contains(endDay))
            return;
        Cell &c = cell(endDay, task);
        c.time += record.run;
        c.added = true;
        c.addedTime += record.run;
        return;
    }
    if (record.reset || record.run == seconds(0)) {
        if (!m_period.contains(endDay))
            return;
        Cell &c = cell(endDay, task);
        c.reset = c.reset || record.reset;
        c.run = c.run || !record.reset;
        return;
    }

    // Ended before the period began, or began two days after it ended (no
    // clock is a day off UTC), without asking the zone.
    if ((m_period.first && record.end <= local_seconds(*m_period.first)) ||
        (m_period.last && record.end - record.run >= local_seconds(*m_period.last + Days(3))))
        return;
    const sys_seconds end = m_zone.instantOf(record.end);
    const sys_seconds from = m_from ? std::max(end - record.run, *m_from) : end - record.run;
    const sys_seconds to = m_to ? std::min(end, *m_to) : end;
    // A day lasts from the first instant of its date to that of the next;
    // the local date of an instant is never later than its day.
    sys_seconds at = from;
    for (local_days day = floor<Days>(m_zone.localOf(at)); at < to; day += Days(1)) {
        const sys_seconds next = std::min(to, m_zone.instantOf(local_seconds(day + Days(1))));
        if (next <= at)
            continue;
        Cell &c = cell(day, task);
        c.time += next - at;
        c.run = true;
        at = next;
    }
}

std::vector<ReportTotals::Day> ReportTotals::days() const
{
    std::vector<std::pair<std::uint64_t, Cell>> cells(m_cells.begin(), m_cells.end());
    std::sort(cells.begin(), cells.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Day> out;
    for (const auto &[key, c] : cells) {
        const local_days day = dayOfKey(key);
        if (out.empty() || out.back().date != day)
            out.push_back({day, {}});
        out.back().tasks.push_back({taskOfKey(key), c.time, c.run, c.reset, c.added, c.addedTime});
    }
    return out;
}
