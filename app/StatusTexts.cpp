#include "StatusTexts.h"

#include "TimeFormat.h"

#include <cstdio>

namespace StatusTexts {

namespace {

// A JSON string: quotes, backslashes and control characters escaped; the
// rest, UTF-8 included, as it is.
std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace

std::string text(const ControlState &state)
{
    if (!state.running)
        return "stopped";
    return state.task + ": " + elapsedTimeText(state.elapsed);
}

std::string tooltip(const ControlState &state)
{
    const std::string first = state.running ? text(state) : state.task;
    return first + "\nTime: " + totalTimeText(state.total);
}

std::string json(const ControlState &state)
{
    return "{\"text\": " + jsonString(text(state)) +
           ", \"tooltip\": " + jsonString(tooltip(state)) +
           ", \"class\": " + jsonString(state.running ? "running" : "stopped") + "}\n";
}

} // namespace StatusTexts
