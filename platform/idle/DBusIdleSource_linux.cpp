/*
 * Asks the desktop for its idle time with blocking calls on the session bus. probe() tries the
 * services in order and fixes the kind and unit of the first that gives a number; idleSeconds()
 * then repeats that request and converts the answer. Errors and timeouts become an empty optional
 * on the way, which ends as 0 seconds.
 */
#include "DBusIdleSource_linux.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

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
    // An error reply may carry arguments too, such as its message text, so the type is checked
    // before the first argument is read.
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
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<QString> owner =
        bus->serviceOwner(QStringLiteral("org.freedesktop.ScreenSaver"));
    const QDBusReply<QString> kde = bus->serviceOwner(QStringLiteral("org.kde.screensaver"));
    // Both names must have an owner, or two failed lookups would compare equal as empty strings
    // and seconds would be read as milliseconds.
    if (owner.isValid() && kde.isValid() && owner.value() == kde.value())
        return IdleUnit::Milliseconds;
    return IdleUnit::Seconds;
}

std::optional<std::uint64_t> DBusIdleSource::ask(Kind kind, int timeoutMs)
{
    return numberIn(QDBusConnection::sessionBus().call(request(kind), QDBus::Block, timeoutMs));
}

std::unique_ptr<DBusIdleSource> DBusIdleSource::probe()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return nullptr;
    // Mutter comes first, as its unit is known without asking who owns the name. With 500 ms for
    // each request, two silent services hold the caller for about a second.
    for (Kind kind : {Kind::Mutter, Kind::ScreenSaver}) {
        // Tests whether a number came, not its value: an idle time of 0 is a valid answer.
        if (!ask(kind, 500))
            continue;
        const IdleUnit unit = kind == Kind::Mutter ? IdleUnit::Milliseconds : screenSaverUnit();
        // The constructor is private, so std::make_unique cannot reach it.
        return std::unique_ptr<DBusIdleSource>(new DBusIdleSource(kind, unit));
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

// The wait is shorter than in probe(), since this one recurs during a run.
std::uint32_t DBusIdleSource::idleSeconds()
{
    // Asked by the inactivity check alone, once a tick while a run is on.
    return idleSecondsFromAnswer(ask(m_kind, 200), m_unit);
}
