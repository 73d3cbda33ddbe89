#pragma once

#include "RunColors.h"

#include <cstdint>

// What a run switches on the window: the window only mirrors these.
struct RunControls
{
    bool startEnabled = true;
    bool stopEnabled = false;
    bool taskListEnabled = true;
    bool addEnabled = true;
    bool deleteEnabled = true;
    bool resetEnabled = true;
    bool tickTimerEnabled = false;
    bool reminderEnabled = true;
    std::uint32_t displayColor = ColorStopped;
    std::uint32_t tictacColor = ColorStopped;

    bool operator==(const RunControls &) const = default;
};
