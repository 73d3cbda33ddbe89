#pragma once

#include "IdleSource.h"

#include <QString>

#include <memory>
#include <optional>

class QDBusMessage;

// The idle time a desktop reports over the session bus when asked: GNOME's
// org.gnome.Mutter.IdleMonitor (milliseconds), or
// org.freedesktop.ScreenSaver's GetSessionIdleTime, which KDE's screen locker
// answers in milliseconds and the others in seconds. Each call asks and waits
// for the answer, as the X server is asked, so the check never acts on an
// answer from before the latest input; a desktop that does not answer within
// a fifth of a second counts as reporting no idle time.
class DBusIdleSource : public IdleSource
{
public:
    // The first of the two services that answers, or nothing.
    static std::unique_ptr<DBusIdleSource> probe();

    // The service and unit in use, for the start-up line.
    QString serviceName() const;

    std::uint32_t idleSeconds() override;

private:
    enum class Kind
    {
        Mutter,
        ScreenSaver
    };
    DBusIdleSource(Kind kind, IdleUnit unit) : m_kind(kind), m_unit(unit) {}
    static QDBusMessage request(Kind kind);
    static std::optional<std::uint64_t> numberIn(const QDBusMessage &reply);
    static IdleUnit screenSaverUnit();
    static std::optional<std::uint64_t> ask(Kind kind, int timeoutMs);

    Kind m_kind;
    IdleUnit m_unit;
};
