#pragma once

#include "LogLine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Several logs of one user, each machine keeping its own, some lines copied
// from one to another: a line that two logs hold (the same time, task and
// length) is one run, counted once. A line a log holds twice is counted
// twice, as it is in one log alone.
class LogMerge
{
public:
    // Whether a record of log number log (from 0; the logs read one after
    // another) is to be counted: not when an earlier log held it as often.
    bool counts(const LogRecord &record, std::size_t log);

private:
    struct Key
    {
        std::int64_t end = 0;
        std::int64_t run = 0;
        std::uint32_t task = 0;
        bool reset = false;
        bool added = false;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const;
    };
    struct Seen
    {
        std::size_t log = 0;
        // How often the last log to hold the line held it, and the most any did.
        std::uint32_t inLog = 0;
        std::uint32_t counted = 0;
    };
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::uint32_t taskNumber(std::string_view name);

    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> m_tasks;
    std::unordered_map<Key, Seen, KeyHash> m_seen;
};
