#pragma once

#include "IdleNotifications.h"
#include "IdleSource.h"

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

// The idle time a Wayland compositor announces over its idle protocol:
// ext-idle-notify-v1 (KWin, newer wlroots compositors) or KDE's older
// org_kde_kwin_idle (sway 1.7 and others). It keeps a connection of its own to
// the compositor, read from the event loop, so it works whatever platform
// the toolkit itself runs on.
class WaylandIdleSource : public QObject, public IdleSource
{
    Q_OBJECT

public:
    // A source on the compositor of this session, or nothing when there is
    // no compositor or it offers neither protocol.
    static std::unique_ptr<WaylandIdleSource> connectToCompositor();
    ~WaylandIdleSource() override;

    // The protocol in use, for the start-up line.
    QString protocolName() const;

    std::uint32_t idleSeconds() override;

private:
    explicit WaylandIdleSource(wl_display *display);
    bool bind();
    void readEvents();
    void lose();

    static void onGlobal(void *data, wl_registry *registry, std::uint32_t name,
                         const char *interface, std::uint32_t version);
    static void onGlobalRemove(void *data, wl_registry *registry, std::uint32_t name);
    static void onIdled(void *data, ext_idle_notification_v1 *notification);
    static void onResumed(void *data, ext_idle_notification_v1 *notification);
    static void onKdeIdle(void *data, org_kde_kwin_idle_timeout *timeout);
    static void onKdeResumed(void *data, org_kde_kwin_idle_timeout *timeout);

    wl_display *m_display;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    ext_idle_notifier_v1 *m_notifier = nullptr;
    ext_idle_notification_v1 *m_notification = nullptr;
    org_kde_kwin_idle *m_kdeIdle = nullptr;
    org_kde_kwin_idle_timeout *m_kdeTimeout = nullptr;
    QSocketNotifier *m_reader = nullptr;
    IdleNotifications m_events;
};
