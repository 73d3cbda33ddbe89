/*
 * Asks the desktop over the session bus how long the user has been idle, without making the caller
 * wait after start-up. probe tries the services with short blocking calls and fixes service and
 * unit for the object's lifetime. From then on idleSeconds hands out the cached m_seconds and
 * starts a background request, whose reply, turned into seconds, becomes the cache for later
 * calls.
 */
#include "DBusIdleSource.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>

DBusIdleSource::DBusIdleSource(Kind kind, IdleUnit unit, std::uint32_t seconds)
    : m_kind(kind), m_unit(unit), m_seconds(seconds)
{
}

QDBusMessage DBusIdleSource::request(Kind kind)
{
    if (kind == Kind::Mutter)
        return QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                              QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("GetIdletime"));
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("GetSessionIdleTime"));
}

// The number in a reply, or nothing for an error (no such service, a method
// the desktop refuses, a timeout) or an answer of another type.
std::optional<std::uint64_t> DBusIdleSource::numberIn(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = reply.arguments().first().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// KDE's screen locker, which owns org.kde.screensaver too, counts
// milliseconds; every other holder of the name counts seconds.
IdleUnit DBusIdleSource::screenSaverUnit()
{
    // interface() is null without a bus connection, so the connection must be checked before this
    // is called, as probe does.
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<QString> owner = bus->serviceOwner(QStringLiteral("org.freedesktop.ScreenSaver"));
    const QDBusReply<QString> kde = bus->serviceOwner(QStringLiteral("org.kde.screensaver"));
    // Two failed lookups would both give empty names and compare equal, so validity is tested
    // first.
    if (owner.isValid() && kde.isValid() && owner.value() == kde.value())
        return IdleUnit::Milliseconds;
    return IdleUnit::Seconds;
}

std::unique_ptr<DBusIdleSource> DBusIdleSource::probe()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return nullptr;
    for (Kind kind : {Kind::Mutter, Kind::ScreenSaver}) {
        // Blocks for at most half a second per service, so start-up waits about a second at worst
        // for these two calls.
        const auto number = numberIn(QDBusConnection::sessionBus().call(request(kind), QDBus::Block, 500));
        if (!number)
            continue;
        const IdleUnit unit = kind == Kind::Mutter ? IdleUnit::Milliseconds : screenSaverUnit();
        // The constructor is private, so std::make_unique cannot call it. The probe's answer seeds
        // m_seconds, which gives the first idleSeconds call a real value.
        return std::unique_ptr<DBusIdleSource>(
            new DBusIdleSource(kind, unit, idleSecondsFromAnswer(number, unit)));
    }
    return nullptr;
}

QString DBusIdleSource::serviceName() const
{
    const QString unit = m_unit == IdleUnit::Milliseconds ? QStringLiteral("milliseconds")
                                                          : QStringLiteral("seconds");
    const QString service = m_kind == Kind::Mutter ? QStringLiteral("org.gnome.Mutter.IdleMonitor")
                                                   : QStringLiteral("org.freedesktop.ScreenSaver");
    return service + QStringLiteral(" (") + unit + QStringLiteral(")");
}

std::uint32_t DBusIdleSource::idleSeconds()
{
    askInBackground();
    return m_seconds;
}

void DBusIdleSource::askInBackground()
{
    // One request at a time: calls made while a reply is pending reuse the cache, so a slow
    // desktop cannot pile up requests.
    if (m_asking)
        return;
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(request(m_kind), 2000), this);
    // With this as both parent and context, destroying the source also ends the watcher, so the
    // lambda cannot run on a dead object.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        // Cleared for errors as well, since a timeout also finishes the call; otherwise one
        // failure would stop all further requests.
        m_asking = false;
        // A desktop that stops answering is taken to mean no idle time.
        m_seconds = idleSecondsFromAnswer(numberIn(w->reply()), m_unit);
        w->deleteLater();
    });
}
