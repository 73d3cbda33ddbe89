/*
 * Takes the offset that localtime_r finds for the instant, or 0 when the conversion fails.
 */
#include "UtcOffset.h"

#include <time.h>

std::chrono::seconds utcOffsetAt(std::chrono::sys_seconds instant)
{
    const time_t t = instant.time_since_epoch().count();
    tm local{};
    if (!localtime_r(&t, &local))
        return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}
