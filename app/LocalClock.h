#pragma once

#include "LocalTime.h"

#include <cstdint>

// The local date and time now, as the desktop's time zone gives it.
LocalTime localNow();
// The same of a moment in seconds since 1970-01-01 00:00 UTC.
LocalTime localTimeAt(std::int64_t secondsSinceEpoch);
