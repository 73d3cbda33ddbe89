#pragma once

#include "PeriodicTimer.h"
#include "TickSchedule.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

// A periodic timer for the run counter and the reminders. Ticks arrive on the
// thread of the timer one at a time, never while a tick handler is still
// running; none arrives after the timer is disabled; the first comes one
// interval after enabling; and a stall is never made up by a burst of ticks.
class TickTimer : public PeriodicTimer
{
    Q_OBJECT

public:
    // Where the timer reads the time; tests pass a clock they move by hand.
    using Clock = std::function<TickSchedule::TimePoint()>;

    // A timer on the monotonic clock, which stands still while the machine is suspended.
    explicit TickTimer(std::chrono::milliseconds interval, QObject *parent = nullptr);
    TickTimer(std::chrono::milliseconds interval, Clock clock, QObject *parent = nullptr);

    // A timer on the monotonic clock, as the session's services make them.
    static std::unique_ptr<PeriodicTimer> create(std::chrono::milliseconds interval);

    bool isEnabled() const override { return m_schedule.isActive(); }
    void setEnabled(bool enabled) override;

private:
    void wake();
    void arm();

    Clock m_clock;
    TickSchedule m_schedule;
    QTimer m_wakeTimer;
    bool m_handling = false;
};
