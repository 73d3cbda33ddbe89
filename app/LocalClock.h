#pragma once

#include "LocalTime.h"

// The local date and time now, as the desktop's time zone gives it.
LocalTime localNow();
