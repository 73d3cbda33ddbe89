#pragma once

#include <cstdint>
#include <string>

// The run counter's text: "05:07" under one hour, "1:05:07" from one hour on.
// A negative count is shown by its magnitude.
std::string elapsedTimeText(std::int32_t seconds);

// A task total or a logged duration: "00:05:07", hours unbounded ("100:00:00").
// Each field is split by truncating division and carries its own sign ("00:-01:-30").
std::string totalTimeText(std::int32_t seconds);
