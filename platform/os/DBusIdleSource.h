#pragma once

#include "IdleSource.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The idle time a Wayland compositor reports over the session bus: GNOME's
// org.gnome.Mutter.IdleMonitor, or org.freedesktop.ScreenSaver (KDE and
// others). The query runs in the background; each call returns the latest
// answer and asks again, so a slow compositor never holds up a tick.
class DBusIdleSource : public QObject, public IdleSource
{
    Q_OBJECT

public:
    // The first of the two services that answers, or nothing.
    static std::unique_ptr<DBusIdleSource> probe();

    std::uint32_t idleSeconds() override;

private:
    enum class Kind
    {
        Mutter,
        ScreenSaver
    };
    DBusIdleSource(Kind kind, std::uint32_t seconds);
    static std::optional<std::uint32_t> ask(Kind kind, int timeoutMs);
    void askInBackground();

    Kind m_kind;
    std::uint32_t m_seconds;
    bool m_asking = false;
};
