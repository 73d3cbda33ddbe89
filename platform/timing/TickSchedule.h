#pragma once

#include <chrono>

// When the ticks of a periodic timer are due. Tick n of a period is due at
// (start + n x interval) on a monotonic clock, so one late tick does not delay
// the ones after it and a long run is not undercounted. When the schedule has
// fallen a whole interval behind (the process or the machine stalled), it starts
// again from now instead of making up the lost ticks in a burst. A tick is never
// delivered before it is due, so the count never runs ahead of the time elapsed.
class TickSchedule
{
public:
    using Duration = std::chrono::nanoseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    explicit TickSchedule(std::chrono::milliseconds interval) : m_interval(interval) {}

    bool isActive() const { return m_active; }

    // Starts a new period: the first tick is due one interval after now.
    void start(TimePoint now);
    void stop() { m_active = false; }

    // When the next tick is due; meaningful only while active.
    TimePoint nextDue() const { return m_nextDue; }

    // Called when the timer wakes at now. Returns true when a tick is due and
    // must be delivered; the schedule has then moved on to the next one.
    bool takeDueTick(TimePoint now);

private:
    Duration m_interval;
    TimePoint m_nextDue{};
    bool m_active = false;
};
