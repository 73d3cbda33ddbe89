#include "DateText.h"

#include <cstdio>

using namespace std::chrono;

std::string dateText(local_days day)
{
    const year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::string weekdayText(local_days day)
{
    static constexpr const char *Names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return Names[weekday(day).c_encoding()];
}

std::optional<local_days> readDateText(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int value[3] = {};
    const std::size_t starts[] = {0, 5, 8}, lengths[] = {4, 2, 2};
    for (int field = 0; field < 3; ++field) {
        for (std::size_t i = starts[field]; i < starts[field] + lengths[field]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value[field] = value[field] * 10 + (text[i] - '0');
        }
    }
    const year_month_day date{year(value[0]), month(static_cast<unsigned>(value[1])),
                              day(static_cast<unsigned>(value[2]))};
    if (!date.ok())
        return std::nullopt;
    return local_days(date);
}
