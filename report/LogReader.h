#pragma once

#include "FileStore.h"
#include "LineSplitter.h"
#include "LogMerge.h"
#include "ReportTotals.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

// Reads the log's bytes into report totals, chunk by chunk. Lines that do not
// read (hand edits, damaged bytes) are left out and counted; nothing in the
// bytes makes the reading fail.
class LogReader
{
public:
    explicit LogReader(ReportTotals &totals);
    // One of several logs, number log of them, whose shared lines merge
    // counts once.
    LogReader(ReportTotals &totals, LogMerge &merge, std::size_t log);

    void feed(std::string_view chunk);
    // Reads the last line when the bytes ended without a line end.
    void finish();

    // Feeds a whole file, read-only: the reason when it could not be read
    // (a FIFO or a device is refused, never waited on).
    FileStore::Error readFile(const std::filesystem::path &log);

    std::uint64_t unreadableLines() const { return m_unreadable; }
    // The number (from 1) of the first line that did not read; 0 when all did.
    std::uint64_t firstUnreadableLine() const { return m_firstUnreadable; }

private:
    void readLine(std::string_view line, bool whole);

    ReportTotals &m_totals;
    LogMerge *m_merge = nullptr;
    std::size_t m_log = 0;
    LineSplitter m_lines;
    std::uint64_t m_lineNumber = 0;
    std::uint64_t m_unreadable = 0;
    std::uint64_t m_firstUnreadable = 0;
};
