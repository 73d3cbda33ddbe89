/*
 * Talks to the X server, on the display the toolkit already has open, to learn a window's frame
 * and to set the state it is first mapped in. A frame query gives empty margins where no window
 * manager runs, nothing where there is no display or the frame is not told yet, and otherwise the
 * margins read. requestFrameMargins sends its request first and then reads the property without
 * waiting for an answer.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    // A missing property still gives Success, with a count of zero, so it is the count that tells
    // whether a window manager has announced itself on the root window.
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &left, &data) == Success &&
        count == 1;
    if (data)
        XFree(data);
    return found;
}

std::optional<QMargins> frameExtents(Display *display, Window window)
{
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    std::optional<QMargins> margins;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        format == 32 && count == 4) {
        // Xlib hands over 32-bit items as an array of long, even where long has 64 bits. The
        // property's order is left, right, top, bottom, but QMargins takes left, top, right,
        // bottom: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
        const auto *v = reinterpret_cast<const long *>(data);
        margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    if (data)
        XFree(data);
    return margins;
}

} // namespace

std::optional<QMargins> currentFrameMargins(QWidget &window)
{
    Display *display = x11Display();
    if (!display || !window.internalWinId())
        return std::nullopt;
    if (!hasWindowManager(display))
        return QMargins();
    return frameExtents(display, window.internalWinId());
}

std::optional<QMargins> requestFrameMargins(QWidget &window)
{
    Display *display = x11Display();
    if (!display)
        return std::nullopt;
    if (!hasWindowManager(display))
        return QMargins();
    // The window manager tells the frame of a window it has not framed yet
    // when asked (_NET_REQUEST_FRAME_EXTENTS); the answer comes as a
    // property, later, or only once the window is framed.
    const Window id = window.winId();
    // winId() has created the native window if there was none, so the message can name it and
    // currentFrameMargins finds an id below.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = id;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    return currentFrameMargins(window);
}

namespace {

void setInitialState(QWidget &window, int state)
{
    Display *display = x11Display();
    if (!display || !window.internalWinId())
        return;
    XWMHints *hints = XGetWMHints(display, window.internalWinId());
    if (!hints)
        return;
    // XSetWMHints replaces the whole property, so the hints read above are changed in place and
    // the others among them survive.
    if (!(hints->flags & StateHint) || hints->initial_state != state) {
        hints->flags |= StateHint;
        hints->initial_state = state;
        XSetWMHints(display, window.internalWinId(), hints);
        XFlush(display);
    }
    XFree(hints);
}

} // namespace

void clearMinimisedStart(QWidget &window)
{
    // A window minimised once keeps "start iconic" in its hints; mapped with
    // it, the window manager minimises it again at once.
    setInitialState(window, NormalState);
}

void markMinimisedStart(QWidget &window)
{
    setInitialState(window, IconicState);
}
