#pragma once

#include <string>
#include <string_view>

// The time separator of the user's regional settings: what stands between
// the hours and the minutes of a time; ":" where the settings give none.
std::string userTimeSeparator();

// The separator of a strftime-style time format ("%H.%M.%S" gives "."): the
// text between its hour and minute fields, when the minutes and seconds are
// parted the same way. A format without one, or with unit words between its
// fields ("%H时%M分%S秒"), gives ":".
std::string timeSeparatorOf(std::string_view timeFormat);
