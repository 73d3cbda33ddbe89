/*
 * Builds ranges of local days around a given day and tests days against them, where an absent
 * bound sets no limit.
 */
#include "Period.h"

using namespace std::chrono;

Period Period::between(local_days first, local_days last)
{
    return {first, last};
}

Period Period::dayOf(local_days day)
{
    return between(day, day);
}

Period Period::weekOf(local_days day)
{
    // The difference of two weekdays is 0 to 6 days, so a Sunday goes back 6 to the Monday before
    // it.
    const local_days monday = day - (weekday(day) - Monday);
    return between(monday, monday + days(6));
}

Period Period::monthOf(local_days day)
{
    const year_month_day date(day);
    return between(local_days(date.year() / date.month() / 1),
                   local_days(date.year() / date.month() / std::chrono::last));
}

bool Period::contains(local_days day) const
{
    return (!first || day >= *first) && (!last || day <= *last);
}
