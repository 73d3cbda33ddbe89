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
    centre(logicalFrameMargins(frame.value_or(QMargins()), m_window.devicePixelRatioF()));
    m_centred = frame.has_value();
}

void FramePlacement::frameKnown(const QMargins &devicePixels)
{
    const QMargins frame = logicalFrameMargins(devicePixels, m_window.devicePixelRatioF());
    // A window manager may tell an empty frame before the one it draws, and
    // again while the window is hidden: only a frame drawn counts, and the
    // window is centred with the first one unless the user has moved it.
    if (frame.isNull() && !m_frame.isNull())
        return;
    m_frame = frame;
    if (m_centred && (!m_centredFrame.isNull() || m_frame.isNull() || m_place != m_centredPlace))
        return;
    m_centred = true;
    centre(m_frame);
}

void FramePlacement::centre(const QMargins &frame)
{
    m_frame = frame;
    const QPoint corner =
        centredFramePosition(m_window.screen()->availableGeometry(), m_window.size(), m_frame);
    // The client area goes inside the frame; placing the client area is the
    // same on every window manager, whether the toolkit knows the frame yet
    // or not.
    m_place = corner + QPoint(m_frame.left(), m_frame.top());
    m_centredPlace = m_place;
    m_centredFrame = m_frame;
    m_corrections = 0;
    request(*m_place);
}

void FramePlacement::request(const QPoint &clientCorner)
{
    m_requested = clientCorner;
    m_window.setGeometry(QRect(clientCorner, m_window.size()));
}

bool FramePlacement::correctPlacement(const QPoint &position)
{
    constexpr int MaxCorrections = 2;
    // Where a window manager puts a window that leaves the full screen, at
    // once or a while later, is its own choice, whatever was asked.
    const bool misplaced = m_leftFullScreen && position != m_requested;
    if (!m_place || m_corrections >= MaxCorrections ||
        !(misplaced || misplacedByWindowManager(*m_place, m_requested, position, m_frame)))
        return false;
    ++m_corrections;
    request(*m_place);
    return true;
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::Show) {
        // The toolkit maps the window where its geometry says.
        m_requested = m_window.geometry().topLeft();
        m_corrections = 0;
        m_leftFullScreen = false;
        return false;
    }
    if (event->type() == QEvent::WindowStateChange && m_window.isFullScreen()) {
        // A window manager may take a window of fixed size for a full-screen
        // one (jwm does, when the size times the size increment, which the
        // toolkit makes the scale factor, reaches the screen's size). It is
        // asked to leave the full screen, and the window goes back to its place.
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowFullScreen);
        m_leftFullScreen = true;
        m_corrections = 0;
        if (m_place)
            request(*m_place);
        return false;
    }
    if (event->type() != QEvent::Move || m_window.isFullScreen())
        return false;
    const QPoint position = m_window.geometry().topLeft();
    if (m_window.isVisible() && !m_window.isMinimized()) {
        // What was asked for, still on its way to the window manager, is not
        // where the user put the window.
        if (!correctPlacement(position) && position != m_requested)
            m_place = position;
    } else if (!m_window.isVisible() && m_place && position != *m_place) {
        // A window manager that lets go of a hidden window may leave it at
        // its frame's corner; it is put back before it is shown again, while
        // no window manager holds it.
        request(*m_place);
    }
    return false;
}
