/*
 * Keeps one due time and moves it on as ticks are taken.
 */
#include "TickSchedule.h"

void TickSchedule::start(TimePoint now)
{
    m_active = true;
    m_nextDue = now + m_interval;
}

bool TickSchedule::takeDueTick(TimePoint now)
{
    if (!m_active || now < m_nextDue)
        return false;
    // With an interval of 1000 ms and a tick due at 5000, waking at 5300 sets 6000, but waking at
    // 6200 sets 7200.
    if (now - m_nextDue >= m_interval)
        m_nextDue = now + m_interval;
    else
        m_nextDue += m_interval;
    return true;
}
