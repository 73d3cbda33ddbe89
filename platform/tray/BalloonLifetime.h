#pragma once

#include <chrono>
#include <optional>

// When the program's balloons are taken away: all of them, a fixed time after
// the latest one was shown, so a newer balloon restarts the wait.
class BalloonLifetime
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds DisplayTime{5000};

    void shown(TimePoint now) { m_removeAt = now + DisplayTime; }
    void removed() { m_removeAt.reset(); }
    std::optional<TimePoint> removeAt() const { return m_removeAt; }
    // True when the balloons are to be removed at now.
    bool due(TimePoint now) const { return m_removeAt && now >= *m_removeAt; }

private:
    std::optional<TimePoint> m_removeAt;
};
