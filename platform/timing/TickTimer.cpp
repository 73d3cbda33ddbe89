/*
 * Makes a periodic timer out of a single-shot one: arm() sets m_wakeTimer for the schedule's next
 * due time, and wake() takes the due tick, emits timeout() and arms again.
 */
#include "TickTimer.h"

#include "MonotonicClock.h"

#include <utility>

TickTimer::TickTimer(std::chrono::milliseconds interval, QObject *parent)
    : TickTimer(interval, monotonicNow, parent)
{
}

TickTimer::TickTimer(std::chrono::milliseconds interval, Clock clock, QObject *parent)
    : PeriodicTimer(parent), m_clock(std::move(clock)), m_schedule(interval)
{
    m_wakeTimer.setSingleShot(true);
    m_wakeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeTimer, &QTimer::timeout, this, &TickTimer::wake);
}

std::unique_ptr<PeriodicTimer> TickTimer::create(std::chrono::milliseconds interval)
{
    return std::make_unique<TickTimer>(interval);
}

void TickTimer::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (enabled) {
        m_schedule.start(m_clock());
        arm();
    } else {
        m_schedule.stop();
        m_wakeTimer.stop();
    }
}

void TickTimer::wake()
{
    if (m_schedule.takeDueTick(m_clock())) {
        // The wake timer stays unarmed while the handler runs, so a handler that
        // opens a modal dialog does not receive a second tick inside it.
        m_handling = true;
        emit timeout();
        m_handling = false;
    }
    // The handler may have disabled the timer. After an early wake no tick was taken, and this
    // waits for the rest.
    if (isEnabled())
        arm();
}

void TickTimer::arm()
{
    // A handler that disables and enables the timer gets here; wake() arms it once the handler has
    // returned.
    if (m_handling)
        return;
    const auto wait = m_schedule.nextDue() - m_clock();
    // Rounded up: 0.4 ms cut to 0 would wake the timer again and again before the tick is due.
    const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
    m_wakeTimer.start(static_cast<int>(std::max<long long>(waitMs, 0)));
}
