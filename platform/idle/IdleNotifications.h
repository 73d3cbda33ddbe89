#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// Idle seconds from a compositor that announces idleness instead of counting
// it: an "idle" event once no input came for the notification's timeout, a
// "resumed" event at the next input. The last input was one timeout before
// the idle event, so the seconds since it grow from there on the monotonic
// clock, as the X server's counter would.
class IdleNotifications
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    explicit IdleNotifications(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

    std::chrono::milliseconds timeout() const { return m_timeout; }

    // The compositor says the user has been idle for the timeout, as of now.
    void idled(TimePoint now);
    // The compositor says input came.
    void resumed();
    // The compositor went away: nothing reports idle time any more.
    void lose();
    bool isLost() const { return m_lost; }

    // Whole seconds since the last input; 0 while input is recent or once
    // the compositor is gone, so a run is never stopped on a guess.
    std::uint32_t idleSeconds(TimePoint now) const;

private:
    std::chrono::milliseconds m_timeout;
    std::optional<TimePoint> m_lastInput;
    bool m_lost = false;
};
