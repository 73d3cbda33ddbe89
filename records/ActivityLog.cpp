/*
 * Adds records to a text log: in place when the file already has the log's line ends, otherwise by
 * rewriting it whole. An append formats the line, turns down a read-only file, and compares the
 * file's identity with the one remembered from the last write; only when they differ is the file
 * scanned. A file that cannot be identified, has other line ends or changes before the line is
 * added goes to rewrite(). Both ways remember the new identity once they succeed, which spares the
 * next append the scan.
 */
#include "ActivityLog.h"

#include "TimeFormat.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Tells, chunk by chunk, whether bytes are in the log's own form: every line
// end CR LF, and the last line ended too.
class OwnFormCheck
{
public:
    // The state kept between calls lets a CR LF pair be split over two chunks: "a\r" then "\nb" is
    // accepted at the join, "a\r" then "b" is not.
    void feed(std::string_view chunk)
    {
        if (chunk.empty())
            return;
        // Line ends are rare, so the search for them is left to memchr.
        const char *data = chunk.data();
        const std::size_t size = chunk.size();
        // The first byte must be LF exactly when the chunk before ended in CR, so both a lone LF
        // and a lone CR at the join are caught.
        if (m_afterCr != (data[0] == '\n'))
            m_ownForm = false;
        for (const void *p = std::memchr(data, '\r', size); p && m_ownForm;) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char *>(p) - data);
            // A CR in the last place cannot be judged yet; the next chunk or ownForm() does that.
            if (at + 1 < size && data[at + 1] != '\n')
                m_ownForm = false;
            p = at + 1 < size ? std::memchr(data + at + 1, '\r', size - at - 1) : nullptr;
        }
        for (const void *p = std::memchr(data, '\n', size); p && m_ownForm;) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char *>(p) - data);
            // An LF at position 0 was already checked against the chunk before.
            if (at > 0 && data[at - 1] != '\r')
                m_ownForm = false;
            p = at + 1 < size ? std::memchr(data + at + 1, '\n', size - at - 1) : nullptr;
        }
        m_afterCr = data[size - 1] == '\r';
        m_last = data[size - 1];
        m_empty = false;
    }
    // An empty file counts as being in its own form, so its first record is added in place,
    // without a header.
    bool ownForm() const { return m_ownForm && !m_afterCr && (m_empty || m_last == '\n'); }

private:
    bool m_ownForm = true;
    bool m_afterCr = false;
    bool m_empty = true;
    char m_last = 0;
};

} // namespace

ActivityLog::ActivityLog(std::filesystem::path file, CodePageConverter codePage,
                         std::string timeSeparator)
    : m_path(std::move(file)), m_codePage(std::move(codePage)),
      m_timeSeparator(std::move(timeSeparator))
{
}

std::string ActivityLog::recordLine(const LocalTime &when, std::string_view utf8Task,
                                    std::int32_t runSeconds, std::int32_t totalSeconds,
                                    std::string_view timeSeparator)
{
    char field[16];
    std::snprintf(field, sizeof field, "%04d-%02d-%02d ", when.year, when.month, when.day);
    std::string line(field);
    const int clock[] = {when.hour, when.minute, when.second};
    for (std::size_t i = 0; i < std::size(clock); ++i) {
        if (i > 0)
            line += timeSeparator;
        // The buffer holds one number at a time; the separator is added to the string directly, so
        // its length does not matter.
        std::snprintf(field, sizeof field, "%02d", clock[i]);
        line += field;
    }
    line += "   ";
    line += totalTimeText(runSeconds);
    line += "   ";
    line += totalTimeText(totalSeconds);
    line += "   ";
    line += utf8Task;
    return line;
}

std::string ActivityLog::contentAfterAppend(std::optional<std::string_view> existing,
                                            std::string_view line)
{
    std::string out;
    // Only a missing log gets the header; one that exists but is empty does not.
    if (!existing) {
        out.reserve(Header.size() + line.size() + 4);
        out += Header;
        out += "\r\n";
    } else {
        out.reserve(existing->size() + line.size() + 4);
        bool afterCr = false;
        bool lineOpen = false;
        for (char c : *existing) {
            // CR writes the full line end at once and an LF right after it is skipped, so
            // "a\rb\nc\r\n" becomes "a\r\nb\r\nc\r\n".
            if (c == '\r') {
                out += "\r\n";
                lineOpen = false;
            } else if (c == '\n') {
                if (!afterCr)
                    out += "\r\n";
                lineOpen = false;
            } else {
                out += c;
                lineOpen = true;
            }
            afterCr = c == '\r';
        }
        // A last line without an end is closed first, or the new record would run on in it.
        if (lineOpen)
            out += "\r\n";
    }
    out += line;
    out += "\r\n";
    return out;
}

FileStore::Error ActivityLog::append(const CodePageText &task, std::int32_t runSeconds,
                                     std::int32_t totalSeconds, const LocalTime &now)
{
    const std::string line =
        recordLine(now, m_codePage.toUtf8(task), runSeconds, totalSeconds, m_timeSeparator);
    if (FileStore::isReadOnly(m_path))
        return "Cannot write file \"" + FileStore::pathText(m_path) + "\": the file is read-only";

    std::optional<FileStore::FileIdentity> identity = FileStore::identify(m_path);
    if (!identity)
        return rewrite(line);

    // With nothing remembered yet the two also differ, so the first append to an existing log
    // scans it.
    if (identity != m_knownOwnForm) {
        OwnFormCheck check;
        if (FileStore::Error error =
                FileStore::scanFile(m_path, [&](std::string_view chunk) { check.feed(chunk); }))
            return error;
        identity = FileStore::identify(m_path);
        if (!check.ownForm() || !identity)
            return rewrite(line);
    }

    // In its own form the rewrite would give the old bytes plus the line, so
    // the line is added in place instead of rewriting years of history.
    bool changed = false;
    if (FileStore::Error error =
            FileStore::appendToFile(m_path, line + "\r\n", identity->size, changed))
        return error;
    // rewrite() adds the line itself, so this relies on appendToFile() having added nothing when
    // it reports a change.
    if (changed)
        return rewrite(line);
    m_knownOwnForm = FileStore::identify(m_path);
    return std::nullopt;
}

FileStore::Error ActivityLog::rewrite(std::string_view line)
{
    // Forgotten before any work, so that after a failed read or replace the next append scans the
    // file again.
    m_knownOwnForm.reset();
    const FileStore::ReadResult old = FileStore::readFile(m_path);
    if (old.error)
        return old.error;
    const std::string content = contentAfterAppend(
        old.exists ? std::optional<std::string_view>(old.bytes) : std::nullopt, line);
    if (FileStore::Error error = FileStore::replaceFile(m_path, content))
        return error;
    m_knownOwnForm = FileStore::identify(m_path);
    return std::nullopt;
}
