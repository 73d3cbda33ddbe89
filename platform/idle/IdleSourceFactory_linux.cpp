#include "DBusIdleSource_linux.h"
#include "IdleSourceFactory.h"
#include "WaylandIdleSource_linux.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>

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
    X11IdleSource(Display *display, XScreenSaverInfo *info) : m_display(display), m_info(info) {}
    ~X11IdleSource() override { XFree(m_info); }

    std::uint32_t idleSeconds() override
    {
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
    // A Wayland session, whether the toolkit runs on it or on its X server:
    // that X server sees only the input that goes to X programs.
    const bool wayland = platform.startsWith(QLatin1String("wayland")) ||
                         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    std::unique_ptr<IdleSource> source;
    QString name;
    if (wayland) {
        if (auto protocol = WaylandIdleSource::connectToCompositor()) {
            name = QStringLiteral("the Wayland protocol ") + protocol->protocolName();
            source = std::move(protocol);
        } else if (auto service = DBusIdleSource::probe()) {
            name = service->serviceName() + QStringLiteral(" over D-Bus");
            source = std::move(service);
        }
    }
    if (!source && platform == QLatin1String("xcb")) {
        source = x11Source();
        name = QStringLiteral("the X server's XScreenSaver extension");
    }
    if (!source) {
        source = std::make_unique<NoIdleSource>();
        name = QStringLiteral("nothing on this desktop, so it counts as 0");
    }
    std::fprintf(stderr, "hourwick: idle time from %s\n", qPrintable(name));
    return source;
}
