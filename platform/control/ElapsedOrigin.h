#pragma once

#include <chrono>
#include <cstdint>

// The moment on the system clock that a run's count started from: now minus
// the count. A status bar draws the seconds from it without asking every
// second. It is set at Start, and set again at a tick only when the count and
// the clock have parted by a second or more: after a stall the tick schedule
// starts again from now, after a suspend the count went on where it stood
// while the clock did not, or the clock itself was set. A tick a little late
// does not move it. While no run is on it keeps the last run's.
class ElapsedOrigin
{
public:
    using Clock = std::chrono::system_clock;

    ElapsedOrigin(bool running, std::int32_t elapsed, Clock::time_point now);

    // The state at now. True when the origin moved.
    bool update(bool running, std::int32_t elapsed, Clock::time_point now);

    std::int64_t microsecondsSinceEpoch() const { return m_origin.time_since_epoch().count(); }

private:
    using Microseconds = std::chrono::time_point<Clock, std::chrono::microseconds>;
    static Microseconds originAt(std::int32_t elapsed, Clock::time_point now);
    bool moveTo(Microseconds origin);

    Microseconds m_origin;
    bool m_running;
    std::int32_t m_elapsed;
};
