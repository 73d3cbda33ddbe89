#pragma once

#include <chrono>
#include <optional>

// Turns the clicks on the notification-area icon into one action per gesture:
// a single click acts once the double-click time has passed without a second
// click; a double-click acts at once, and its second half acts no more.
class ClickGesture
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit ClickGesture(std::chrono::milliseconds doubleClickTime)
        : m_doubleClickTime(doubleClickTime)
    {
    }

    // A click of any button. True when it completes a double-click: act now.
    bool click(TimePoint now);
    // A double-click reported as such. True when it has not been acted on yet.
    bool doubleClick(TimePoint now);
    // When a waiting single click falls due.
    std::optional<TimePoint> due() const;
    // True when the waiting single click is due at now: act now.
    bool expire(TimePoint now);

private:
    void consume(TimePoint now);

    std::chrono::milliseconds m_doubleClickTime;
    std::optional<TimePoint> m_pendingUntil;
    TimePoint m_consumedUntil{};
};
