#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A day as YYYY-MM-DD.
std::string dateText(std::chrono::local_days day);

// The day's weekday as English abbreviates it: Mon to Sun.
std::string weekdayText(std::chrono::local_days day);

// The day of a YYYY-MM-DD text; nothing for any other text or no such day.
std::optional<std::chrono::local_days> readDateText(std::string_view text);
