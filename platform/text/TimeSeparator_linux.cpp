#include "TimeSeparator.h"

#include <langinfo.h>
#include <locale.h>

std::string userTimeSeparator()
{
    // The user's LC_TIME as the environment gives it, whatever the program
    // set for itself.
    const locale_t userLocale = newlocale(LC_TIME_MASK, "", locale_t(nullptr));
    if (!userLocale)
        return ":";
    const std::string format = nl_langinfo_l(T_FMT, userLocale);
    freelocale(userLocale);
    return timeSeparatorOf(format);
}
