#pragma once

#include "ControlAddress.h"
#include "ControlService.h"
#include "ElapsedOrigin.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>

// The service on the user's session bus: the object with the Timer interface
// (DBusTimerAdaptor), and org.freedesktop.DBus.Properties.PropertiesChanged
// when Running, Task, Total or ElapsedOrigin change; Elapsed, which changes
// every second, is only read. Only callers of this user are served. The
// toolkit gives the call that the adaptor serves to this object.
class DBusControlService : public QObject, public ControlService, protected QDBusContext
{
    Q_OBJECT

public:
    // Where the service reads the time of day; tests give a clock they set.
    using Clock = std::function<ElapsedOrigin::Clock::time_point()>;

    DBusControlService(const QDBusConnection &bus, ControlBusAddress address, Handler handler,
                       const ControlState &state, Clock clock = ElapsedOrigin::Clock::now);
    ~DBusControlService() override;

    // Registers the object and takes the bus name; false when either fails.
    bool offer();

    // Everything announced that changes before the program next waits for
    // events goes out in one PropertiesChanged; a tick that leaves the
    // origin where it was sends nothing.
    void setState(const ControlState &state) override;
    const ControlState &state() const { return m_state; }
    // Microseconds since 1970 UTC.
    std::int64_t elapsedOrigin() const { return m_origin.microsecondsSinceEpoch(); }

    // Carries out the command of the call being served, and answers it.
    void perform(const ControlOrder &order);

private:
    // What differs from the last announcement.
    QVariantMap changes() const;
    void announceChanges();

    QDBusConnection m_bus;
    ControlBusAddress m_address;
    Handler m_handler;
    bool m_registered = false;
    bool m_named = false;
    Clock m_clock;
    ControlState m_state;
    ElapsedOrigin m_origin;
    // What the last announcements told; the seconds are never told.
    ControlState m_announced;
    std::int64_t m_announcedOrigin;
    QTimer m_changeTimer;
};
