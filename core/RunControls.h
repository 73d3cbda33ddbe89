#pragma once

#include "RunColors.h"

#include <cstdint>

// What a run switches: the controls it enables and disables, its two timers and
// its two colours. Every control not named here is left alone by a run.
struct RunControls
{
    bool startEnabled;
    bool stopEnabled;
    bool taskListEnabled;
    bool addEnabled;
    bool deleteEnabled;
    bool resetEnabled;
    bool tickTimerEnabled;
    bool reminderEnabled;
    std::uint32_t displayColor;
    std::uint32_t tictacColor;

    bool operator==(const RunControls &) const = default;
};

// The table of states: everything a run switches follows from whether it is on.
constexpr RunControls runControls(bool running)
{
    constexpr RunControls Stopped{
        .startEnabled = true,
        .stopEnabled = false,
        .taskListEnabled = true,
        .addEnabled = true,
        .deleteEnabled = true,
        .resetEnabled = true,
        .tickTimerEnabled = false,
        .reminderEnabled = true,
        .displayColor = ColorStopped,
        .tictacColor = ColorStopped,
    };
    constexpr RunControls Running{
        .startEnabled = false,
        .stopEnabled = true,
        .taskListEnabled = false,
        .addEnabled = false,
        .deleteEnabled = false,
        .resetEnabled = false,
        .tickTimerEnabled = true,
        .reminderEnabled = false,
        .displayColor = ColorRunning,
        .tictacColor = ColorRunning,
    };
    return running ? Running : Stopped;
}
