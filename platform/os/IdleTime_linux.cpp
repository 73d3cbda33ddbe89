/*
 * Chooses an idle source by the platform the toolkit runs on: the X server's count on xcb, a
 * session bus service on Wayland. If the platform is another one or its source cannot be had,
 * control falls through to a source that reports 0, so the caller never gets null.
 */
#include "DBusIdleSource.h"
#include "IdleTime.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

class NoIdleSource : public IdleSource
{
public:
    std::uint32_t idleSeconds() override { return 0; }
};

// The X server's own count of the time since the last key or pointer input.
class X11IdleSource : public IdleSource
{
public:
    // Takes over info and frees it in the destructor; the display remains the toolkit's.
    X11IdleSource(Display *display, XScreenSaverInfo *info) : m_display(display), m_info(info) {}
    ~X11IdleSource() override { XFree(m_info); }

    std::uint32_t idleSeconds() override
    {
        // The query overwrites m_info each time, and a failed one counts as no idle time.
        if (!XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), m_info))
            return 0;
        return static_cast<std::uint32_t>(m_info->idle / 1000);
    }

private:
    Display *m_display;
    XScreenSaverInfo *m_info;
};

std::unique_ptr<IdleSource> x11Source()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    int event = 0, error = 0;
    // The event and error bases are required outputs of the call and are not used further.
    if (!display || !XScreenSaverQueryExtension(display, &event, &error))
        return nullptr;
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    if (!info)
        return nullptr;
    return std::make_unique<X11IdleSource>(display, info);
}

} // namespace

std::unique_ptr<IdleSource> createIdleSource()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        if (auto source = x11Source())
            return source;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        // probe() blocks while it waits for the services, so this choice can take a moment.
        if (auto source = DBusIdleSource::probe())
            return source;
    }
    return std::make_unique<NoIdleSource>();
}
