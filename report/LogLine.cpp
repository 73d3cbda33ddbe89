#include "LogLine.h"

#include "ActivityLog.h"
#include "Utf8.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr std::string_view ColumnGap = "   ";
constexpr std::string_view ResetMark = "    RESET";
constexpr std::string_view AddedMark = "    ADDED";
// More hours than a run of the program can have, yet no overflow.
constexpr std::size_t MostHourDigits = 9;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A cursor over a line that reads its fields in order.
class Fields
{
public:
    explicit Fields(std::string_view line) : m_line(line) {}

    bool atEnd() const { return m_pos == m_line.size(); }
    std::string_view rest() const { return m_line.substr(m_pos); }

    bool literal(std::string_view text)
    {
        if (m_line.substr(m_pos, text.size()) != text)
            return false;
        m_pos += text.size();
        return true;
    }

    // Between least and most digits, as many as there are.
    bool number(std::size_t least, std::size_t most, int &value)
    {
        std::size_t count = 0;
        value = 0;
        while (count < most && m_pos < m_line.size() && isDigit(m_line[m_pos])) {
            value = value * 10 + (m_line[m_pos] - '0');
            ++m_pos;
            ++count;
        }
        return count >= least && (m_pos == m_line.size() || !isDigit(m_line[m_pos]));
    }

    bool digits(std::size_t count, int &value) { return number(count, count, value); }

    // One character that is no digit: the clock's separator.
    bool separator(std::string_view &text)
    {
        char32_t c;
        const std::size_t length = decodeUtf8(rest(), c);
        if (length == 0 || (c >= '0' && c <= '9'))
            return false;
        text = m_line.substr(m_pos, length);
        m_pos += length;
        return true;
    }

    // A duration as "%.2d:%.2d:%.2d" writes it. A field may carry a minus:
    // "%.2d" puts one on each field of a negative count that is not zero
    // ("-01:-02:-05"), and "-01:02:05" is the same amount; negative tells
    // whether any did, "-00:00:00" too.
    bool duration(std::int64_t &seconds, bool &negative)
    {
        int hours, minutes, secs;
        negative = false;
        negative |= literal("-");
        if (!number(2, MostHourDigits, hours) || !literal(":"))
            return false;
        negative |= literal("-");
        if (!digits(2, minutes) || minutes > 59 || !literal(":"))
            return false;
        negative |= literal("-");
        if (!digits(2, secs) || secs > 59)
            return false;
        seconds = std::int64_t{hours} * 3600 + minutes * 60 + secs;
        if (negative)
            seconds = -seconds;
        return true;
    }

private:
    std::string_view m_line;
    std::size_t m_pos = 0;
};

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

LogLineKind readLogLine(std::string_view line, LogRecord &record)
{
    if (isBlank(line))
        return LogLineKind::Blank;
    if (line == ActivityLog::Header)
        return LogLineKind::Header;
    if (std::memchr(line.data(), '\0', line.size()))
        return LogLineKind::Unreadable;

    Fields fields(line);
    int year, month, day, hour, minute, second;
    std::string_view clockSeparator, secondSeparator;
    if (!fields.digits(4, year) || !fields.literal("-") || !fields.digits(2, month) ||
        !fields.literal("-") || !fields.digits(2, day) || !fields.literal(" ") ||
        !fields.digits(2, hour) || !fields.separator(clockSeparator) || !fields.digits(2, minute) ||
        !fields.separator(secondSeparator) || secondSeparator != clockSeparator ||
        !fields.digits(2, second))
        return LogLineKind::Unreadable;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return LogLineKind::Unreadable;

    std::int64_t run, total;
    bool negativeRun, negativeTotal;
    if (!fields.literal(ColumnGap) || !fields.duration(run, negativeRun) ||
        run > std::numeric_limits<std::int32_t>::max() ||
        run < std::numeric_limits<std::int32_t>::min() || !fields.literal(ColumnGap) ||
        !fields.duration(total, negativeTotal))
        return LogLineKind::Unreadable;
    // A line whose empty task lost its blanks to an editor still reads.
    if (!fields.atEnd() && !fields.literal(ColumnGap))
        return LogLineKind::Unreadable;
    std::string_view task = fields.rest();
    if (!isValidUtf8(task))
        return LogLineKind::Unreadable;

    const bool added = task.ends_with(AddedMark);
    // Only added time can be negative.
    if (negativeRun && !added)
        return LogLineKind::Unreadable;

    record.end = std::chrono::local_days(date) + std::chrono::hours(hour) +
                 std::chrono::minutes(minute) + std::chrono::seconds(second);
    record.run = std::chrono::seconds(run);
    record.reset = run == 0 && task.ends_with(ResetMark);
    record.added = added;
    if (record.reset)
        task.remove_suffix(ResetMark.size());
    else if (added)
        task.remove_suffix(AddedMark.size());
    record.task = task;
    return LogLineKind::Record;
}
