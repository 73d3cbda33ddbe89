#include "FramePlacement.h"

#include "FrameExtentsWatcher.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

FramePlacement::FramePlacement(QWidget &window) : m_window(window)
{
    auto *watcher = new FrameExtentsWatcher(window, this);
    connect(watcher, &FrameExtentsWatcher::frameKnown, this, &FramePlacement::frameKnown);
    window.installEventFilter(this);
}

void FramePlacement::centreOnScreen()
{
    const std::optional<QMargins> frame = requestFrameMargins(m_window);
    centre(frame.value_or(QMargins()));
    m_centred = frame.has_value();
}

void FramePlacement::frameKnown(const QMargins &devicePixels)
{
    if (m_centred)
        return;
    m_centred = true;
    centre(devicePixels);
}

void FramePlacement::centre(const QMargins &devicePixels)
{
    const QMargins frame = logicalFrameMargins(devicePixels, m_window.devicePixelRatioF());
    const QPoint corner =
        centredFramePosition(m_window.screen()->availableGeometry(), m_window.size(), frame);
    // The client area goes inside the frame; placing the client area is the
    // same on every window manager, whether the toolkit knows the frame yet
    // or not.
    m_place = corner + QPoint(frame.left(), frame.top());
    m_window.setGeometry(QRect(*m_place, m_window.size()));
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::Move)
        return false;
    const QPoint position = m_window.geometry().topLeft();
    if (m_window.isVisible() && !m_window.isMinimized()) {
        m_place = position;
    } else if (!m_window.isVisible() && m_place && position != *m_place) {
        // A window manager that lets go of a hidden window may leave it at
        // its frame's corner; it is put back before it is shown again, while
        // no window manager holds it.
        m_window.setGeometry(QRect(*m_place, m_window.size()));
    }
    return false;
}
