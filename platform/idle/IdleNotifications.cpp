/*
 * Turns idle and resume events into a count of seconds. With a timeout of 5 s, idled() at 100 s
 * puts the last input at 95 s, so a question at 103 s gives 8. After lose(), idle events are
 * ignored for good.
 */
#include "IdleNotifications.h"

#include <limits>

void IdleNotifications::idled(TimePoint now)
{
    // A repeated idle event without a resume in between says nothing new.
    if (!m_lastInput && !m_lost)
        m_lastInput = now - m_timeout;
}

void IdleNotifications::resumed()
{
    m_lastInput.reset();
}

void IdleNotifications::lose()
{
    m_lost = true;
    m_lastInput.reset();
}

std::uint32_t IdleNotifications::idleSeconds(TimePoint now) const
{
    if (!m_lastInput || now <= *m_lastInput)
        return 0;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now - *m_lastInput).count();
    constexpr auto most = std::numeric_limits<std::uint32_t>::max();
    return seconds > static_cast<std::int64_t>(most) ? most : static_cast<std::uint32_t>(seconds);
}
