#include "WindowPlacement.h"

#include <QWidget>
#include <QWindow>

#include <windows.h>

QMargins expectedFrameMargins(QWidget &window)
{
    // The frame follows from the window's styles, which exist as soon as its
    // native window does: the system's own reckoning, for the styles it has.
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    RECT client{0, 0, 100, 100};
    RECT frame = client;
    if (!AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                            static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE))))
        return {};
    // In the toolkit's units, which differ from the system's pixels at other
    // display settings than 96 pixels per inch.
    const qreal ratio = window.windowHandle() ? window.windowHandle()->devicePixelRatio() : 1.0;
    const auto units = [ratio](LONG pixels) { return qRound(pixels / ratio); };
    return QMargins(units(client.left - frame.left), units(client.top - frame.top),
                    units(frame.right - client.right), units(frame.bottom - client.bottom));
}

void clearMinimisedStart(QWidget &)
{
    // The toolkit shows a window that is not minimised with SW_SHOWNORMAL,
    // which brings a window minimised before it was hidden back normal.
}
