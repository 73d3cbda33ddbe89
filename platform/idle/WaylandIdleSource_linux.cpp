/*
 * Opens its own Wayland connection, asks for idle notifications over one of two protocols, and
 * turns the idle and resumed events into a count of seconds. connectToCompositor() builds the
 * object and bind() sets it up; from then on a socket notifier runs readEvents(), whose
 * dispatching calls the static callbacks, and these feed m_events. idleSeconds() only reads
 * m_events against the clock, so the event loop must run for it to stay current. Once the
 * connection fails, lose() stops the reading.
 */
#include "WaylandIdleSource_linux.h"

#include "MonotonicClock.h"

#include <QSocketNotifier>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The shortest timeout worth asking for: the idle event then comes one second
// after the last input, and the seconds before it are made up from the clock.
constexpr std::chrono::milliseconds NotificationTimeout{1000};

} // namespace

WaylandIdleSource::WaylandIdleSource(wl_display *display)
    : m_display(display), m_events(NotificationTimeout)
{
}

std::unique_ptr<WaylandIdleSource> WaylandIdleSource::connectToCompositor()
{
    // Without a named display libwayland would try "wayland-0", which on an
    // X11 session may be someone else's compositor.
    const char *name = std::getenv("WAYLAND_DISPLAY");
    const char *socket = std::getenv("WAYLAND_SOCKET");
    if ((!name || !*name) && (!socket || !*socket))
        return nullptr;
    // With a null name libwayland takes an open descriptor from WAYLAND_SOCKET first and only then
    // the name in WAYLAND_DISPLAY, so either variable is enough above.
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    // The source owns the display from here, so a failed bind() still disconnects it through the
    // destructor.
    std::unique_ptr<WaylandIdleSource> source(new WaylandIdleSource(display));
    if (!source->bind())
        return nullptr;
    return source;
}

bool WaylandIdleSource::bind()
{
    // libwayland keeps the pointer to a listener and makes no copy, so the listeners are static
    // and outlive their proxies.
    static const wl_registry_listener registryListener{&onGlobal, &onGlobalRemove};
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    // onGlobal() runs during this roundtrip; before it the seat and both protocol objects are
    // null.
    if (wl_display_roundtrip(m_display) < 0 || !m_seat)
        return false;

    const auto timeout = static_cast<std::uint32_t>(NotificationTimeout.count());
    // When the compositor offers both protocols, the ext one wins and no KDE timeout is made.
    if (m_notifier) {
        static const ext_idle_notification_v1_listener listener{&onIdled, &onResumed};
        m_notification = ext_idle_notifier_v1_get_idle_notification(m_notifier, timeout, m_seat);
        ext_idle_notification_v1_add_listener(m_notification, &listener, this);
    } else if (m_kdeIdle) {
        static const org_kde_kwin_idle_timeout_listener listener{&onKdeIdle, &onKdeResumed};
        m_kdeTimeout = org_kde_kwin_idle_get_idle_timeout(m_kdeIdle, m_seat, timeout);
        org_kde_kwin_idle_timeout_add_listener(m_kdeTimeout, &listener, this);
    } else {
        return false;
    }
    // Sends the request and waits until the compositor has handled it, so a protocol error shows
    // here and fails the set-up.
    if (wl_display_roundtrip(m_display) < 0)
        return false;

    // Made last, because the roundtrips above read the socket themselves.
    m_reader = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_reader, &QSocketNotifier::activated, this, &WaylandIdleSource::readEvents);
    return true;
}

WaylandIdleSource::~WaylandIdleSource()
{
    // The notifier watches the display's descriptor, so it goes before the disconnect closes that;
    // left to its QObject parent it would be deleted only after this body. The proxies below also
    // need the live display for their destroy calls.
    delete m_reader;
    if (m_notification)
        ext_idle_notification_v1_destroy(m_notification);
    if (m_notifier)
        ext_idle_notifier_v1_destroy(m_notifier);
    if (m_kdeTimeout)
        org_kde_kwin_idle_timeout_release(m_kdeTimeout);
    if (m_kdeIdle)
        org_kde_kwin_idle_destroy(m_kdeIdle);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

QString WaylandIdleSource::protocolName() const
{
    // After a successful bind() exactly one of m_notification and m_kdeTimeout is set.
    return m_notification ? QStringLiteral("ext-idle-notify-v1")
                          : QStringLiteral("org_kde_kwin_idle");
}

std::uint32_t WaylandIdleSource::idleSeconds()
{
    return m_events.idleSeconds(monotonicNow());
}

void WaylandIdleSource::readEvents()
{
    // Events already queued must be dispatched before the socket may be read.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0)
            return lose();
    }
    // A prepared read must be followed by a read or a cancel, and wl_display_read_events() ends it
    // even when it fails. It only queues the events; the callbacks run in the dispatch after it.
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
        return lose();
    wl_display_flush(m_display);
}

void WaylandIdleSource::lose()
{
    // A socket closed at the other end stays readable, so an enabled notifier would fire without
    // pause.
    m_reader->setEnabled(false);
    m_events.lose();
    std::fputs("hourwick: the compositor's idle notifications ended; idle time counts as 0\n",
               stderr);
}

void WaylandIdleSource::onGlobal(void *data, wl_registry *registry, std::uint32_t name,
                                 const char *interface, std::uint32_t)
{
    auto *self = static_cast<WaylandIdleSource *>(data);
    // The first seat announced is kept, and input on further seats is not followed.
    if (!self->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        self->m_seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        self->m_notifier = static_cast<ext_idle_notifier_v1 *>(
            wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        self->m_kdeIdle = static_cast<org_kde_kwin_idle *>(
            wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
}

// Must exist although it does nothing: libwayland aborts when an event meets a null listener
// entry.
void WaylandIdleSource::onGlobalRemove(void *, wl_registry *, std::uint32_t) {}

void WaylandIdleSource::onIdled(void *data, ext_idle_notification_v1 *)
{
    // The time passed on is that of the dispatch, about 1000 ms after the last input, not that of
    // the input itself.
    static_cast<WaylandIdleSource *>(data)->m_events.idled(monotonicNow());
}

void WaylandIdleSource::onResumed(void *data, ext_idle_notification_v1 *)
{
    static_cast<WaylandIdleSource *>(data)->m_events.resumed();
}

void WaylandIdleSource::onKdeIdle(void *data, org_kde_kwin_idle_timeout *)
{
    static_cast<WaylandIdleSource *>(data)->m_events.idled(monotonicNow());
}

void WaylandIdleSource::onKdeResumed(void *data, org_kde_kwin_idle_timeout *)
{
    static_cast<WaylandIdleSource *>(data)->m_events.resumed();
}
