#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

Display *x11Display()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

bool hasWindowManager(Display *display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &left, &data) == Success &&
        count == 1;
    if (data)
        XFree(data);
    return found;
}

std::optional<QMargins> frameExtents(Display *display, Window window, Atom extents)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    std::optional<QMargins> margins;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        format == 32 && count == 4) {
        const auto *v = reinterpret_cast<const long *>(data);
        margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    if (data)
        XFree(data);
    return margins;
}

} // namespace

QMargins expectedFrameMargins(QWidget &window)
{
    Display *display = x11Display();
    if (!display || !hasWindowManager(display))
        return {};
    // The window manager tells the frame of a window it has not framed yet
    // when asked (_NET_REQUEST_FRAME_EXTENTS); the answer comes as a property.
    const Window id = window.winId();
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = id;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    // A window manager that does not answer leaves the window unframed in
    // the reckoning, as without one.
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (const std::optional<QMargins> margins = frameExtents(display, id, extents))
            return *margins;
        std::this_thread::sleep_for(5ms);
    }
    return {};
}

void clearMinimisedStart(QWidget &window)
{
    Display *display = x11Display();
    if (!display || !window.internalWinId())
        return;
    // A window minimised once keeps "start iconic" in its hints; mapped with
    // it, the window manager minimises it again at once.
    XWMHints *hints = XGetWMHints(display, window.internalWinId());
    if (!hints)
        return;
    if ((hints->flags & StateHint) && hints->initial_state == IconicState) {
        hints->initial_state = NormalState;
        XSetWMHints(display, window.internalWinId(), hints);
        XFlush(display);
    }
    XFree(hints);
}
