#pragma once

#include "ControlCommand.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>

class DBusControlService;

// The Timer interface of the service's object: its methods and read-only
// properties. As an adaptor it is the object's only interface, so that
// org.freedesktop.DBus.Properties answers Get and GetAll for no other with
// org.freedesktop.DBus.Error.UnknownInterface.
class DBusTimerAdaptor : public QDBusAbstractAdaptor, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", HOURWICK_CONTROL_INTERFACE)
    Q_PROPERTY(bool Running READ running)
    Q_PROPERTY(QString Task READ task)
    Q_PROPERTY(int Elapsed READ elapsed)
    Q_PROPERTY(int Total READ total)

public:
    explicit DBusTimerAdaptor(DBusControlService &service);

    bool running() const;
    QString task() const;
    int elapsed() const;
    int total() const;

public slots:
    void Start() { perform(ControlCommand::Start); }
    void Stop() { perform(ControlCommand::Stop); }
    void Toggle() { perform(ControlCommand::Toggle); }
    void Show() { perform(ControlCommand::Show); }

private:
    void perform(ControlCommand command);

    DBusControlService &m_service;
};
