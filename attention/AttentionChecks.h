#pragma once

#include "MessageTable.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

class IdleSource;

// The two checks a run makes on every tick, as decisions: each says what must
// happen, and the session carries it out, NotificationCheck's first. Texts
// are UTF-8.
namespace AttentionChecks {

// What the checks read at the moment of the tick; the session fills it from
// its state, where the design values are.
struct Inputs
{
    bool running = false;
    bool notificationChecked = false;
    double notificationPeriod = 0;
    bool inactivityChecked = false;
    double inactivityTimeout = 0;
    std::int32_t elapsedSeconds = 0;
    std::string taskName;
    std::string displayText;
};

struct Balloon
{
    std::string title;
    std::string text;
    bool operator==(const Balloon &) const = default;
};

// While the box is ticked, a balloon naming the task and the run's time at
// every multiple of the period (never below 1 second).
std::optional<Balloon> NotificationCheck(const Inputs &inputs, const MessageTable &messages);

// While the box is ticked and a run is on: true when the user has been idle
// for longer than the timeout, so that the run must stop. The idle source is
// asked only then.
bool InactivityCheck(const Inputs &inputs, IdleSource &idle);

// What the inactivity stop says once the run has stopped.
Balloon inactivityBalloon(const MessageTable &messages);

inline void PrintTo(const Balloon &balloon, std::ostream *os)
{
    *os << '"' << balloon.title << " / " << balloon.text << '"';
}

} // namespace AttentionChecks
