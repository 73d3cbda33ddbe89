#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Splits bytes that come in chunks into lines, as the log is read: every CR,
// every LF and every CR LF ends one line, and a line end at the very end adds
// no empty line. A line is handed on as a view into the chunk when it lies
// within one, so most lines are never copied. A line longer than LongestLine
// (no log line is: it would be a file of other bytes) is never kept: it is
// handed on empty, with whole false.
class LineSplitter
{
public:
    static constexpr std::size_t LongestLine = 1 << 20;

    // Calls onLine(std::string_view line, bool whole) for every line the
    // chunk ends, in order.
    template <typename OnLine> void feed(std::string_view chunk, OnLine &&onLine)
    {
        // An empty chunk between a CR and its LF changes nothing.
        if (chunk.empty())
            return;
        const char *const begin = chunk.data();
        const char *const end = begin + chunk.size();
        const char *start = begin;
        if (m_afterCr && *start == '\n')
            ++start;
        m_afterCr = false;
        // The next CR and the next LF, each searched for again only once
        // passed, so that a log of one kind of line end costs one pass.
        const char *cr = find(start, end, '\r');
        const char *lf = find(start, end, '\n');
        while (cr != end || lf != end) {
            const char *at = std::min(cr, lf);
            const std::string_view line(start, static_cast<std::size_t>(at - start));
            if (isOpen()) {
                keep(line);
                onLine(std::string_view(m_open), !m_cut);
                m_open.clear();
                m_cut = false;
            } else if (line.size() > LongestLine) {
                onLine(std::string_view(), false);
            } else {
                onLine(line, true);
            }
            if (*at == '\r') {
                if (at + 1 == end)
                    m_afterCr = true;
                else if (at[1] == '\n')
                    ++at;
            }
            start = at + 1;
            if (cr < start)
                cr = find(start, end, '\r');
            if (lf < start)
                lf = find(start, end, '\n');
        }
        if (start != end)
            keep(std::string_view(start, static_cast<std::size_t>(end - start)));
    }

    // Hands on the last line when the bytes ended without a line end.
    template <typename OnLine> void finish(OnLine &&onLine)
    {
        if (isOpen())
            onLine(std::string_view(m_open), !m_cut);
        m_open.clear();
        m_cut = false;
        m_afterCr = false;
    }

private:
    static const char *find(const char *from, const char *end, char c)
    {
        const void *found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char *>(found) : end;
    }

    bool isOpen() const { return m_cut || !m_open.empty(); }

    void keep(std::string_view part)
    {
        if (m_cut)
            return;
        if (m_open.size() + part.size() > LongestLine) {
            m_cut = true;
            m_open.clear();
            return;
        }
        m_open.append(part);
    }

    // The start of a line that the last chunk left open.
    std::string m_open;
    bool m_cut = false;
    // The last chunk ended in CR: an LF at the start of the next one ends
    // no further line.
    bool m_afterCr = false;
};
