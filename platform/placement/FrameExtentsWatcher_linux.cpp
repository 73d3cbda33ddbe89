/*
 * Listens for the X server's notice that the window's _NET_FRAME_EXTENTS property has a new value
 * and passes the frame on as frameKnown, in device pixels. The filter is installed only where
 * there is an X11 display. The event itself carries no margins, so they are read afresh through
 * currentFrameMargins.
 */
#include "FrameExtentsWatcher.h"

#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

FrameExtentsWatcher::FrameExtentsWatcher(QWidget &window, QObject *parent)
    : QObject(parent), m_window(window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    m_extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    qGuiApp->installNativeEventFilter(this);
}

bool FrameExtentsWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_window.internalWinId())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by a client with SendEvent; masked off, such an event
    // matches too.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (property->window == m_window.internalWinId() && property->atom == m_extentsAtom &&
        property->state == XCB_PROPERTY_NEW_VALUE) {
        if (const std::optional<QMargins> frame = currentFrameMargins(m_window))
            emit frameKnown(*frame);
    }
    return false;
}
