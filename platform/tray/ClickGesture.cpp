/*
 * Keeps two times: until when a click waits for its second half, and until when a double-click
 * report counts as already acted on.
 */
#include "ClickGesture.h"

bool ClickGesture::click(TimePoint now)
{
    if (m_pendingUntil && now < *m_pendingUntil) {
        consume(now);
        return true;
    }
    m_pendingUntil = now + m_doubleClickTime;
    return false;
}

bool ClickGesture::doubleClick(TimePoint now)
{
    if (m_pendingUntil) {
        consume(now);
        return true;
    }
    // With a double-click time of 400 ms, clicks at 0 and 150 act at 150, and a report before 550
    // is dropped.
    if (now < m_consumedUntil)
        return false;
    consume(now);
    return true;
}

std::optional<ClickGesture::TimePoint> ClickGesture::due() const
{
    return m_pendingUntil;
}

bool ClickGesture::expire(TimePoint now)
{
    if (!m_pendingUntil || now < *m_pendingUntil)
        return false;
    m_pendingUntil.reset();
    return true;
}

void ClickGesture::consume(TimePoint now)
{
    m_pendingUntil.reset();
    // A double-click report that follows the second click belongs to the
    // action just taken.
    m_consumedUntil = now + m_doubleClickTime;
}
