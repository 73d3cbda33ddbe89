#pragma once

#include "ControlCommand.h"

#include <QDBusAbstractAdaptor>

class DBusControlService;

// The Timer interface of the service's object: its methods and read-only
// properties. As an adaptor it is the object's only interface, so that
// org.freedesktop.DBus.Properties answers Get and GetAll for no other with
// org.freedesktop.DBus.Error.UnknownInterface.
class DBusTimerAdaptor : public QDBusAbstractAdaptor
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
    void Start();
    void Stop();
    void Toggle();
    void Show();
    // seconds added to the task's total as of when (seconds since 1970 UTC).
    void AddTime(const QString &task, int seconds, qlonglong when);
    void StopAt(qlonglong when);

private:
    DBusControlService &m_service;
};
