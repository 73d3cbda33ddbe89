#include "WindowPlacement.h"

#include <QWidget>

#include <windows.h>

namespace {

// The frame follows from the window's styles, which exist as soon as its
// native window does: the system's own reckoning, in its pixels.
std::optional<QMargins> frameOfStyles(QWidget &window)
{
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    RECT client{0, 0, 100, 100};
    RECT frame = client;
    if (!AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                            static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE))))
        return QMargins();
    return QMargins(client.left - frame.left, client.top - frame.top, frame.right - client.right,
                    frame.bottom - client.bottom);
}

} // namespace

std::optional<QMargins> currentFrameMargins(QWidget &window)
{
    return frameOfStyles(window);
}

std::optional<QMargins> requestFrameMargins(QWidget &window)
{
    // Known at once: there is nothing to wait for.
    return frameOfStyles(window);
}

void clearMinimisedStart(QWidget &)
{
    // The toolkit shows a window that is not minimised with SW_SHOWNORMAL,
    // which brings a window minimised before it was hidden back normal.
}

void markMinimisedStart(QWidget &)
{
    // The window is hidden by the program itself, at once: no window manager
    // holds a request to map it that could come after.
}
