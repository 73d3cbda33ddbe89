#include "WindowPlacement.h"

#include <QWidget>
#include <QWindow>

QMargins expectedFrameMargins(QWidget &window)
{
    // The system knows the frame of a created window before it is shown.
    window.winId();
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void clearMinimisedStart(QWidget &)
{
    // Showing a hidden window brings it up in the state it is given.
}
