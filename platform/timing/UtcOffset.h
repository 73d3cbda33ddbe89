#pragma once

#include <chrono>

// How far the system's local clock was ahead of UTC at an instant, by the
// rules of the user's time zone (TZ, or the system's zone where TZ is unset).
std::chrono::seconds utcOffsetAt(std::chrono::sys_seconds instant);
