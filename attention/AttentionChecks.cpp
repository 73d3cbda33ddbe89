#include "AttentionChecks.h"

#include "AttentionView.h"
#include "IdleSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void AttentionChecks::NotificationCheck()
{
    if (!m_view.notificationChecked())
        return;
    const double period = m_view.notificationPeriod();
    // The spin edit keeps the period within 10 to 1000; nothing else may make it
    // a divisor below 1.
    const std::int64_t n =
        std::isnan(period) ? 1
                           : static_cast<std::int64_t>(std::clamp(std::trunc(period), 1.0, 1e15));
    const std::int64_t elapsed = m_view.elapsedSeconds();
    if (elapsed % n != 0)
        return;
    m_view.balloon(m_view.taskName(), m_view.messages().MsgTimePrefix + m_view.displayText());
}

void AttentionChecks::InactivityCheck()
{
    if (!m_view.inactivityChecked() || !m_view.isRunning())
        return;
    const double timeout = m_view.inactivityTimeout();
    const double idle = static_cast<double>(m_idle.idleSeconds());
    if (timeout >= idle)
        return;
    m_view.bringWindowBack();
    // The idle seconds stay in the run: Stop keeps the whole count.
    if (!m_view.stopRun())
        return;
    m_view.balloon(m_view.messages().MsgInactiveTitle, m_view.messages().MsgInactiveText);
    if (!m_view.isWindowShowing())
        m_view.showWindowAgain();
}
