#pragma once

#include "ControlCommand.h"

#include <string>

// What hourwick --status prints.
namespace StatusTexts {

// While a run is on, the tray tip's text: the task, ": " and the display
// ("My work: 00:18"); otherwise "stopped".
std::string text(const ControlState &state);

// The tooltip a status bar shows: the text, then the task's total as the
// window's "Time:" shows it, on a line of its own.
std::string tooltip(const ControlState &state);

// One line of JSON as status bars such as waybar read it, ending in "\n":
// {"text": ..., "tooltip": ..., "class": "running" or "stopped"}.
std::string json(const ControlState &state);

} // namespace StatusTexts
