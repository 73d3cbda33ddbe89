#include "FrameExtentsWatcher.h"

// Windows reckons a window's frame from its styles before it is shown
// (requestFrameMargins answers at once), so no later word on it is awaited.
FrameExtentsWatcher::FrameExtentsWatcher(QWidget &window, QObject *parent)
    : QObject(parent), m_window(window)
{
}

bool FrameExtentsWatcher::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
