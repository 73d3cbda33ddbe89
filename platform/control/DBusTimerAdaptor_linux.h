#pragma once

#include "ControlCommand.h"

#include <QDBusAbstractAdaptor>

class DBusControlService;

// The Timer interface of the service's object: its methods and read-only
// properties. As an adaptor it is the object's only interface, so that
// org.freedesktop.DBus.Properties answers Get and GetAll for no other with
// org.freedesktop.DBus.Error.UnknownInterface. Its description is written
// out, since the toolkit's own would say that Elapsed is announced as it
// changes: like a media player's position it is not, ElapsedOrigin is.
class DBusTimerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", HOURWICK_CONTROL_INTERFACE)
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"" HOURWICK_CONTROL_INTERFACE "\">\n"
                "    <property name=\"Running\" type=\"b\" access=\"read\"/>\n"
                "    <property name=\"Task\" type=\"s\" access=\"read\"/>\n"
                "    <property name=\"Elapsed\" type=\"i\" access=\"read\">\n"
                "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" "
                "value=\"false\"/>\n"
                "    </property>\n"
                "    <property name=\"ElapsedOrigin\" type=\"x\" access=\"read\"/>\n"
                "    <property name=\"Total\" type=\"i\" access=\"read\"/>\n"
                "    <method name=\"Start\"/>\n"
                "    <method name=\"Stop\"/>\n"
                "    <method name=\"Toggle\"/>\n"
                "    <method name=\"Show\"/>\n"
                "    <method name=\"AddTime\">\n"
                "      <arg name=\"task\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"seconds\" type=\"i\" direction=\"in\"/>\n"
                "      <arg name=\"when\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"StopAt\">\n"
                "      <arg name=\"when\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "  </interface>\n")
    Q_PROPERTY(bool Running READ running)
    Q_PROPERTY(QString Task READ task)
    Q_PROPERTY(int Elapsed READ elapsed)
    Q_PROPERTY(qlonglong ElapsedOrigin READ elapsedOrigin)
    Q_PROPERTY(int Total READ total)

public:
    explicit DBusTimerAdaptor(DBusControlService &service);

    bool running() const;
    QString task() const;
    int elapsed() const;
    // Microseconds since 1970 UTC.
    qlonglong elapsedOrigin() const;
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
