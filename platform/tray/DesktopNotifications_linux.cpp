/*
 * Talks to the notification daemon by asynchronous calls, so show() returns before the balloon has
 * an id. The reply's handler puts the id into m_ids, and onActionInvoked() passes on a click only
 * for an id found there. closeAll() closes the known ids and raises m_closedGeneration, which
 * tells a reply still to come that its balloon is no longer wanted.
 */
#include "DesktopNotifications.h"

#include "ProgramName.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

DesktopNotifications::DesktopNotifications(const std::unique_ptr<QSystemTrayIcon> &icon,
                                           QObject *parent)
    : QObject(parent), m_icon(icon)
{
}

bool DesktopNotifications::isAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(Service).value())
        return true;
    // A daemon that is not running yet counts as well, since the bus starts such a service when
    // the first call reaches it.
    return bus.interface()->activatableServiceNames().value().contains(Service);
}

void DesktopNotifications::listen()
{
    if (m_listening)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    m_listening = true;
}

void DesktopNotifications::show(const QString &title, const QString &text)
{
    // Subscribed before the balloon is asked for, so that no click on it can come too early to be
    // heard.
    listen();
    // The id 0 means that no earlier balloon is replaced. The action "default" is what a daemon
    // reports for a click on the balloon itself.
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // The program takes its balloons away itself, so the daemon keeps them as
    // long as it usually does (-1).
    notify << QString::fromLatin1(ProgramName) << uint(0) << QStringLiteral("dialog-information")
           << title << text << QStringList{QStringLiteral("default"), QString()} << QVariantMap()
           << int(-1);
    // If this is 3 and closeAll() makes the member 4 before the reply comes, the handler finds
    // them unequal and closes the balloon instead of keeping its id.
    const quint64 generation = m_closedGeneration;
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, title, text](QDBusPendingCallWatcher *w) {
                const QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                if (reply.isError()) {
                    if (generation == m_closedGeneration)
                        emit failed(title, text);
                    return;
                }
                if (generation != m_closedGeneration) {
                    QDBusConnection::sessionBus().asyncCall(
                        call(QStringLiteral("CloseNotification")) << reply.value());
                    return;
                }
                m_ids.insert(reply.value());
            });
}

void DesktopNotifications::closeAll()
{
    ++m_closedGeneration;
    for (uint id : std::as_const(m_ids))
        QDBusConnection::sessionBus().asyncCall(call(QStringLiteral("CloseNotification")) << id);
    m_ids.clear();
}

void DesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    // The signal may be about another program's balloon, whose id is not in the set.
    if (m_ids.contains(id) && action == QLatin1String("default"))
        emit clicked();
}
