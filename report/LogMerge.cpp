/*
 * Each record becomes a key of its end, run, task number and marks, and a count kept for each key
 * decides whether the record goes beyond what earlier logs gave. The logs must come one after
 * another, since a change of log number restarts the count.
 */
#include "LogMerge.h"

std::size_t LogMerge::KeyHash::operator()(const Key &key) const
{
    std::size_t hash = std::hash<std::int64_t>{}(key.end);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<std::int64_t>{}(key.run));
    mix(key.task);
    mix(static_cast<std::size_t>(key.reset) << 1 | static_cast<std::size_t>(key.added));
    return hash;
}

std::uint32_t LogMerge::taskNumber(std::string_view name)
{
    const auto found = m_tasks.find(name);
    if (found != m_tasks.end())
        return found->second;
    const auto number = static_cast<std::uint32_t>(m_tasks.size());
    m_tasks.emplace(std::string(name), number);
    return number;
}

bool LogMerge::counts(const LogRecord &record, std::size_t log)
{
    const Key key{record.end.time_since_epoch().count(), record.run.count(),
                  taskNumber(record.task), record.reset, record.added};
    auto [it, inserted] = m_seen.try_emplace(key);
    Seen &seen = it->second;
    if (inserted || seen.log != log) {
        seen.log = log;
        seen.inLog = 0;
    }
    ++seen.inLog;
    // A line held twice by log 0 and three times by log 1 counts 2 + 1 = 3 times: in log 1, inLog
    // reaches 1 and 2 against a counted of 2, then 3.
    if (seen.inLog <= seen.counted)
        return false;
    seen.counted = seen.inLog;
    return true;
}
