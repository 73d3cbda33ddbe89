/*
 * Picks the idle source for the running desktop, names it on standard error and hands it to the
 * caller as a raw pointer. In a Wayland session the compositor's protocol is tried before D-Bus;
 * the X server is asked last, and only when the toolkit itself runs on X.
 */
#include "IdleModule_linux.h"
#include "DBusIdleSource_linux.h"
#include "WaylandIdleSource_linux.h"
#include "X11IdleSource_linux.h"

#include <QGuiApplication>

#include <cstdio>

extern "C" __attribute__((visibility("default"))) IdleSource *hourwickCreateIdleSource()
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
    // Also reached in a Wayland session where neither source answered.
    if (!source && platform == QLatin1String("xcb")) {
        source = X11IdleSource::connectToServer();
        name = QStringLiteral("the X server's XScreenSaver extension");
    }
    // Replaces the X server's name set above when that connection gave no source.
    if (!source)
        name = QStringLiteral("nothing on this desktop, so it counts as 0");
    std::fprintf(stderr, "hourwick: idle time from %s\n", qPrintable(name));
    return source.release();
}
