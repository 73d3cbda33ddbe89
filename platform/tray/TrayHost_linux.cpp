/*
 * Settles in the constructor whether the icon can be made at once, and otherwise waits for the
 * first tray to come. An XEmbed tray is noticed by nativeEventFilter(), a StatusNotifierItem host
 * by ask(), which runs when the watcher appears, when a host registers and once at the end of the
 * constructor. Both lead to becomeReady(), which emits ready() a single time.
 */
#include "TrayHost.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

TrayHost::TrayHost(QObject *parent) : QObject(parent)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // x11 is null when the platform is not X11, so Wayland passes both branches and relies on the
    // bus alone.
    if (Display *display = x11 ? x11->display() : nullptr) {
        // One selection for each screen: screen 0 has _NET_SYSTEM_TRAY_S0.
        const QByteArray selection =
            "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
        m_traySelection = XInternAtom(display, selection.constData(), False);
        if (XGetSelectionOwner(display, m_traySelection) != None) {
            // No signal is emitted from the constructor, as nobody can be connected yet; the owner
            // has to look at isReady() first.
            m_ready = true;
            return;
        }
        m_managerAtom = XInternAtom(display, "MANAGER", False);
        qGuiApp->installNativeEventFilter(this);
    } else if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // No desktop to wait for (the offscreen platform).
        m_ready = true;
        return;
    }
    // Told by the bus, never polled: a watcher that comes, or a host that
    // registers with the watcher already there.
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto *watch = new QDBusServiceWatcher(WatcherService, bus,
                                          QDBusServiceWatcher::WatchForRegistration, this);
    connect(watch, &QDBusServiceWatcher::serviceRegistered, this, &TrayHost::ask);
    bus.connect(QString(), WatcherPath, WatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(ask()));
    // A host registered earlier sends no signal any more, so it has to be asked for. Asking after
    // subscribing leaves no gap in which a new host could be missed.
    ask();
}

bool TrayHost::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event that a client sent, so it is masked out before the type is
    // compared.
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
        return false;
    // An XEmbed tray that takes its selection tells every client on the root window.
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    // Managers of other selections announce themselves with the same message; its second value
    // names the selection taken.
    if (client->type == m_managerAtom && client->format == 32 &&
        client->data.data32[1] == m_traySelection)
        becomeReady();
    // Never claimed, so the toolkit gets the event as well.
    return false;
}

void TrayHost::ask()
{
    if (m_ready)
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    auto *call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QDBusVariant> reply = *w;
        w->deleteLater();
        // An error, for instance because no watcher runs, counts as no host; the subscriptions ask
        // again later.
        if (!reply.isError() && reply.value().variant().toBool())
            becomeReady();
    });
}

void TrayHost::becomeReady()
{
    // Several replies and an XEmbed message may be on their way together, and only the first may
    // emit the signal.
    if (m_ready)
        return;
    m_ready = true;
    // This may run inside the filter itself, which Qt allows; where none was installed it does
    // nothing.
    qGuiApp->removeNativeEventFilter(this);
    emit ready();
}
