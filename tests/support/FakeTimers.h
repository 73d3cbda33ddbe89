#pragma once

#include "PeriodicTimer.h"
#include "TickSchedule.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class FakeTimers;

// A timer on a test's clock: it ticks on the same schedule as the program's
// timers, but only when the test moves the clock on.
class FakeTimer : public PeriodicTimer
{
public:
    FakeTimer(std::chrono::milliseconds period, FakeTimers &owner)
        : m_period(period), m_schedule(period), m_owner(owner)
    {
    }
    ~FakeTimer() override;

    std::chrono::milliseconds period() const { return m_period; }
    bool isEnabled() const override { return m_schedule.isActive(); }
    void setEnabled(bool enabled) override;

private:
    friend class FakeTimers;

    std::chrono::milliseconds m_period;
    TickSchedule m_schedule;
    FakeTimers &m_owner;
};

// The clock the session's timers run on in a test, and the factory that
// makes them. Moving the clock on delivers every tick that falls due, in
// the order they are due.
class FakeTimers
{
public:
    TickSchedule::TimePoint now{};

    auto factory()
    {
        return [this](std::chrono::milliseconds period) -> std::unique_ptr<PeriodicTimer> {
            auto timer = std::make_unique<FakeTimer>(period, *this);
            m_timers.push_back(timer.get());
            return timer;
        };
    }

    // The timer of the given period; nullptr when the session made none.
    FakeTimer *of(std::chrono::milliseconds period) const
    {
        const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                        [&](FakeTimer *t) { return t->period() == period; });
        return found == m_timers.end() ? nullptr : *found;
    }

    void advance(std::chrono::milliseconds by)
    {
        const TickSchedule::TimePoint until = now + by;
        while (FakeTimer *timer = nextDue(until)) {
            now = timer->m_schedule.nextDue();
            if (timer->m_schedule.takeDueTick(now))
                emit timer->timeout();
        }
        now = until;
    }

private:
    friend class FakeTimer;

    FakeTimer *nextDue(TickSchedule::TimePoint until) const
    {
        FakeTimer *next = nullptr;
        for (FakeTimer *timer : m_timers) {
            if (timer->isEnabled() && timer->m_schedule.nextDue() <= until &&
                (!next || timer->m_schedule.nextDue() < next->m_schedule.nextDue()))
                next = timer;
        }
        return next;
    }

    std::vector<FakeTimer *> m_timers;
};

inline FakeTimer::~FakeTimer()
{
    std::erase(m_owner.m_timers, this);
}

inline void FakeTimer::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (enabled)
        m_schedule.start(m_owner.now);
    else
        m_schedule.stop();
}
