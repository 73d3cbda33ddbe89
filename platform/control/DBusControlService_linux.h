#pragma once

#include "ChangeThrottle.h"
#include "ControlAddress.h"
#include "ControlService.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

// The service on the user's session bus: the object with the Timer interface
// (DBusTimerAdaptor), and org.freedesktop.DBus.Properties.PropertiesChanged
// when its properties change. Only callers of this user are served. The
// toolkit gives the call that the adaptor serves to this object.
class DBusControlService : public QObject, public ControlService, protected QDBusContext
{
    Q_OBJECT

public:
    DBusControlService(const QDBusConnection &bus, ControlBusAddress address, Handler handler,
                       const ControlState &state);
    ~DBusControlService() override;

    // Registers the object and takes the bus name; false when either fails.
    bool offer();

    // Everything that changes before the program next waits for events is
    // announced in one PropertiesChanged, the seconds included; the seconds
    // alone, as they count, at most once a second.
    void setState(const ControlState &state) override;
    const ControlState &state() const { return m_state; }

    // Carries out the command of the call being served, and answers it.
    void perform(const ControlOrder &order);

private:
    void announceChanges();
    // The seconds that waited for their interval, if they still differ.
    void announceWaitingElapsed();
    void waitForElapsed();
    void announce(const QVariantMap &changed);

    QDBusConnection m_bus;
    ControlBusAddress m_address;
    Handler m_handler;
    bool m_registered = false;
    bool m_named = false;
    ControlState m_state;
    // What the last announcements told.
    ControlState m_announced;
    QTimer m_changeTimer;
    ChangeThrottle m_elapsedThrottle;
    QTimer m_elapsedTimer;
};
