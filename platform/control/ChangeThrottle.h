#pragma once

#include <chrono>
#include <optional>

// Lets a value that changes often be announced at most once an interval: a
// change that comes sooner waits until the interval since the last
// announcement is over, and the value then current is announced once.
class ChangeThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ChangeThrottle(Clock::duration interval) : m_interval(interval) {}

    // The value changed at now. True when it is to be announced now; false
    // when the change waits until due().
    bool changed(Clock::time_point now);
    // When the waiting change may be announced; nothing when none waits.
    std::optional<Clock::time_point> due() const;
    // True when a change waited and its time has come: it is announced now.
    bool takeDue(Clock::time_point now);
    // The value was announced at now along with other changes, whatever the
    // interval: the interval starts again, and nothing waits.
    void announcedAlong(Clock::time_point now);

private:
    Clock::duration m_interval;
    std::optional<Clock::time_point> m_announced;
    bool m_waiting = false;
};
