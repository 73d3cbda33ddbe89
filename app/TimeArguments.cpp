/*
 * Parses the times and dates typed on the command line by consuming a string_view from the front:
 * digits() and literal() each take one piece off the text, and leave it untouched when the piece
 * does not fit. clockSeconds() and dateOf() chain them, and the public functions look for a ':' or
 * a '-' first to choose between the accepted forms. No clock is read here: the caller passes in
 * today and the zone that turn a LocalMoment into a time.
 */
#include "TimeArguments.h"

#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads least to most digits at the front of text; nothing when there are
// fewer, or more.
std::optional<std::int64_t> digits(std::string_view &text, std::size_t least, std::size_t most)
{
    std::size_t count = 0;
    std::int64_t value = 0;
    while (count < text.size() && isDigit(text[count])) {
        // Too long a run fails instead of stopping after most digits, so the minutes of "1:234"
        // are not read as 23 with a rest. The cap also bounds value.
        if (++count > most)
            return std::nullopt;
        value = value * 10 + (text[count - 1] - '0');
    }
    if (count < least)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool literal(std::string_view &text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// Enough digits for any 32-bit count of seconds, and no overflow.
constexpr std::size_t MostDigits = 12;

// "H:MM" or "H:MM:SS", the whole text.
std::optional<std::int64_t> clockSeconds(std::string_view text, std::size_t mostHourDigits)
{
    const std::optional<std::int64_t> hours = digits(text, 1, mostHourDigits);
    if (!hours || !literal(text, ':'))
        return std::nullopt;
    const std::optional<std::int64_t> minutes = digits(text, 2, 2);
    if (!minutes || *minutes > 59)
        return std::nullopt;
    std::int64_t seconds = 0;
    // The seconds are optional, but once the second ':' is taken they must follow: "1:30" gives
    // 5400, "1:30:" nothing.
    if (literal(text, ':')) {
        const std::optional<std::int64_t> s = digits(text, 2, 2);
        if (!s || *s > 59)
            return std::nullopt;
        seconds = *s;
    }
    if (!text.empty())
        return std::nullopt;
    return *hours * 3600 + *minutes * 60 + seconds;
}

// Takes the date off the front and leaves the rest to the caller: momentArgument() goes on with
// the space and the time, isDateArgument() wants nothing left.
std::optional<std::chrono::year_month_day> dateOf(std::string_view &text)
{
    const std::optional<std::int64_t> year = digits(text, 4, 4);
    if (!year || !literal(text, '-'))
        return std::nullopt;
    const std::optional<std::int64_t> month = digits(text, 2, 2);
    if (!month || !literal(text, '-'))
        return std::nullopt;
    const std::optional<std::int64_t> day = digits(text, 2, 2);
    if (!day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(int(*year)),
                                           std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // The digit counts alone would let month 13 or 2026-02-30 through.
    if (!date.ok())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<std::int32_t> durationArgument(std::string_view text)
{
    // Taken off first, so that the forms below see bare digits: "-90m" becomes "90m", 90 * 60 =
    // 5400, then -5400.
    const bool negative = literal(text, '-');
    std::optional<std::int64_t> seconds;
    if (text.find(':') != std::string_view::npos) {
        seconds = clockSeconds(text, MostDigits);
    } else {
        std::int64_t unit = 1;
        if (text.ends_with('m'))
            unit = 60;
        else if (text.ends_with('h'))
            unit = 3600;
        if (unit != 1)
            text.remove_suffix(1);
        seconds = digits(text, 1, MostDigits);
        if (!text.empty())
            return std::nullopt;
        if (seconds)
            *seconds *= unit;
    }
    // Compared as a 64-bit magnitude, before the sign and the narrowing, so neither of them can
    // overflow.
    if (!seconds || *seconds > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(negative ? -*seconds : *seconds);
}

std::optional<LocalMoment> momentArgument(std::string_view text)
{
    LocalMoment moment;
    if (text.find('-') != std::string_view::npos) {
        moment.date = dateOf(text);
        if (!moment.date || !literal(text, ' '))
            return std::nullopt;
    }
    const std::optional<std::int64_t> seconds = clockSeconds(text, 2);
    // Two hour digits reach up to 99; this refuses "24:00", which is 86400 seconds.
    if (!seconds || *seconds >= 24 * 3600)
        return std::nullopt;
    moment.timeOfDay = std::chrono::seconds(*seconds);
    return moment;
}

bool isDateArgument(std::string_view text)
{
    return dateOf(text) && text.empty();
}

std::chrono::local_seconds localTimeOf(const LocalMoment &moment, std::chrono::local_days today)
{
    const std::chrono::local_days day = moment.date ? std::chrono::local_days(*moment.date) : today;
    return day + moment.timeOfDay;
}

std::chrono::sys_seconds instantOf(const LocalMoment &moment, std::chrono::local_days today,
                                   const LocalZone &zone)
{
    return zone.instantOf(localTimeOf(moment, today));
}
