#pragma once

#include "IdleSource.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QDBusMessage;

// The idle time a desktop reports over the session bus when asked: GNOME's
// org.gnome.Mutter.IdleMonitor (milliseconds), or
// org.freedesktop.ScreenSaver's GetSessionIdleTime, which KDE's screen locker
// answers in milliseconds and the others in seconds. The query runs in the
// background; each call returns the latest answer and asks again, so a slow
// desktop never holds up a tick.
class DBusIdleSource : public QObject, public IdleSource
{
    Q_OBJECT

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
    DBusIdleSource(Kind kind, IdleUnit unit, std::uint32_t seconds);
    static QDBusMessage request(Kind kind);
    static std::optional<std::uint64_t> numberIn(const QDBusMessage &reply);
    static IdleUnit screenSaverUnit();
    void askInBackground();

    Kind m_kind;
    IdleUnit m_unit;
    std::uint32_t m_seconds;
    bool m_asking = false;
};
