/*
 * Bytes go through the line splitter to readLine, which numbers each line, parses it and hands
 * records to the totals, by way of the merge when there is one. A reader serves one log, as its
 * line number and unreadable count run on from chunk to chunk, and finish must follow the last
 * feed.
 */
#include "LogReader.h"

namespace {

// An editor may put one before the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

LogReader::LogReader(ReportTotals &totals) : m_totals(totals) {}

LogReader::LogReader(ReportTotals &totals, LogMerge &merge, std::size_t log)
    : m_totals(totals), m_merge(&merge), m_log(log)
{
}

void LogReader::feed(std::string_view chunk)
{
    m_lines.feed(chunk, [this](std::string_view line, bool whole) { readLine(line, whole); });
}

void LogReader::finish()
{
    m_lines.finish([this](std::string_view line, bool whole) { readLine(line, whole); });
}

FileStore::Error LogReader::readFile(const std::filesystem::path &log)
{
    // Any lines fed before an error stay in the totals, so those are no longer fit for a report.
    if (FileStore::Error error =
            FileStore::scanFile(log, [this](std::string_view chunk) { feed(chunk); }))
        return error;
    finish();
    return std::nullopt;
}

void LogReader::readLine(std::string_view line, bool whole)
{
    ++m_lineNumber;
    if (m_lineNumber == 1 && line.starts_with(ByteOrderMark))
        line.remove_prefix(ByteOrderMark.size());
    LogRecord record;
    const LogLineKind kind = whole ? readLogLine(line, record) : LogLineKind::Unreadable;
    if (kind == LogLineKind::Record) {
        // counts also tallies the line, so it is called just once for each record.
        if (!m_merge || m_merge->counts(record, m_log))
            m_totals.add(record);
    } else if (kind == LogLineKind::Unreadable) {
        ++m_unreadable;
        if (m_firstUnreadable == 0)
            m_firstUnreadable = m_lineNumber;
    }
}
