#pragma once

#include "ChangeThrottle.h"
#include "ControlAddress.h"
#include "ControlService.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

// The service on the user's session bus: the methods Start, Stop, Toggle and
// Show, the read-only properties Running, Task, Elapsed and Total, and
// org.freedesktop.DBus.Properties.PropertiesChanged when they change. Only
// callers of this user are served.
class DBusControlService : public QObject, public ControlService, protected QDBusContext
{
    Q_OBJECT
    // The toolkit answers org.freedesktop.DBus.Properties.Get only for the
    // interface its class names; the build gives it the application id's.
    Q_CLASSINFO("D-Bus Interface", HOURWICK_CONTROL_INTERFACE)
    Q_PROPERTY(bool Running READ running)
    Q_PROPERTY(QString Task READ task)
    Q_PROPERTY(int Elapsed READ elapsed)
    Q_PROPERTY(int Total READ total)

public:
    DBusControlService(const QDBusConnection &bus, ControlBusAddress address, Handler handler,
                       const ControlState &state);
    ~DBusControlService() override;

    // Registers the object and takes the bus name; false when either fails.
    bool offer();

    void setState(const ControlState &state) override;

    bool running() const { return m_state.running; }
    QString task() const { return QString::fromStdString(m_state.task); }
    int elapsed() const { return m_state.elapsed; }
    int total() const { return m_state.total; }

public slots:
    Q_SCRIPTABLE void Start() { perform(ControlCommand::Start); }
    Q_SCRIPTABLE void Stop() { perform(ControlCommand::Stop); }
    Q_SCRIPTABLE void Toggle() { perform(ControlCommand::Toggle); }
    Q_SCRIPTABLE void Show() { perform(ControlCommand::Show); }

private:
    void perform(ControlCommand command);
    void announce(const QVariantMap &changed);
    // The seconds that waited for their interval, if they still differ.
    void announceWaitingElapsed();
    void waitForElapsed();

    QDBusConnection m_bus;
    ControlBusAddress m_address;
    Handler m_handler;
    bool m_registered = false;
    bool m_named = false;
    ControlState m_state;
    // What the last announcements told.
    ControlState m_announced;
    ChangeThrottle m_elapsedThrottle;
    QTimer m_elapsedTimer;
};
