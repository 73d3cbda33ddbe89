#pragma once

#include "LocalTime.h"

#include <chrono>
#include <cstdint>

// The local date and time now, by the rules of the user's time zone.
LocalTime localNow();
// The same of a moment in seconds since 1970-01-01 00:00 UTC.
LocalTime localTimeAt(std::int64_t secondsSinceEpoch);
// The local date now.
std::chrono::local_days localToday();
