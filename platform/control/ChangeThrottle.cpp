#include "ChangeThrottle.h"

bool ChangeThrottle::changed(Clock::time_point now)
{
    if (m_announced && now - *m_announced < m_interval) {
        m_waiting = true;
        return false;
    }
    m_announced = now;
    m_waiting = false;
    return true;
}

std::optional<ChangeThrottle::Clock::time_point> ChangeThrottle::due() const
{
    if (!m_waiting)
        return std::nullopt;
    return *m_announced + m_interval;
}

bool ChangeThrottle::takeDue(Clock::time_point now)
{
    if (!m_waiting || now < *m_announced + m_interval)
        return false;
    m_announced = now;
    m_waiting = false;
    return true;
}

void ChangeThrottle::announcedAlong(Clock::time_point now)
{
    m_announced = now;
    m_waiting = false;
}
