/*
 * Reads the idle time from one of two session bus services. probe() finds the service with
 * blocking calls and keeps its first answer; after that idleSeconds() returns the stored m_seconds
 * while askInBackground() fetches the next value. The replies arrive through the event loop, so
 * without it the value never changes.
 */
#include "DBusIdleSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>

#include <optional>

namespace {

QDBusMessage request(bool mutter)
{
    if (mutter)
        return QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                              QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("GetIdletime"));
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("GetSessionIdleTime"));
}

// Mutter answers in milliseconds (uint64), the screen saver in seconds (uint32).
std::optional<std::uint32_t> secondsOf(bool mutter, const QDBusMessage &reply)
{
    // An error reply, such as one for a missing service or a timeout, ends here, and the empty
    // check guards first() below.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = reply.arguments().first().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Mutter's 12345 becomes 12; the screen saver's number is taken as it is.
    return static_cast<std::uint32_t>(mutter ? value / 1000 : value);
}

} // namespace

DBusIdleSource::DBusIdleSource(Kind kind, std::uint32_t seconds) : m_kind(kind), m_seconds(seconds)
{
}

std::optional<std::uint32_t> DBusIdleSource::ask(Kind kind, int timeoutMs)
{
    const bool mutter = kind == Kind::Mutter;
    return secondsOf(mutter,
                     QDBusConnection::sessionBus().call(request(mutter), QDBus::Block, timeoutMs));
}

std::unique_ptr<DBusIdleSource> DBusIdleSource::probe()
{
    // Mutter is tried first. Each call blocks for up to 500 ms, so the two can hold up the caller
    // for about a second.
    for (Kind kind : {Kind::Mutter, Kind::ScreenSaver}) {
        if (const auto seconds = ask(kind, 500))
            return std::unique_ptr<DBusIdleSource>(new DBusIdleSource(kind, *seconds));
    }
    return nullptr;
}

std::uint32_t DBusIdleSource::idleSeconds()
{
    // The reply can only come in later, so the value returned below is from an earlier answer, or
    // from probe() at first.
    askInBackground();
    return m_seconds;
}

void DBusIdleSource::askInBackground()
{
    // One request at a time: calls made while one is pending add no further ones.
    if (m_asking)
        return;
    m_asking = true;
    const bool mutter = m_kind == Kind::Mutter;
    // The 2000 ms limit makes the watcher finish even without an answer, which clears m_asking
    // again. As a child of this object it is deleted with it.
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(request(mutter), 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, mutter](QDBusPendingCallWatcher *w) {
                m_asking = false;
                // A compositor that stops answering is taken to mean no idle time.
                m_seconds = secondsOf(mutter, w->reply()).value_or(0);
                // The watcher is still emitting its signal here, so it may not be deleted
                // directly.
                w->deleteLater();
            });
}
