/*
 * Passes the bus interface's property reads and method calls on to DBusControlService and keeps no
 * state of its own. Reads come from the service's current state; each method makes an order for
 * perform(), which sees to the reply, so the slots return nothing.
 */
#include "DBusTimerAdaptor_linux.h"

#include "DBusControlService_linux.h"

// The service is also the QObject parent, which lets the bus connection find and export this
// adaptor.
DBusTimerAdaptor::DBusTimerAdaptor(DBusControlService &service)
    : QDBusAbstractAdaptor(&service), m_service(service)
{
}

bool DBusTimerAdaptor::running() const
{
    return m_service.state().running;
}

QString DBusTimerAdaptor::task() const
{
    return QString::fromStdString(m_service.state().task);
}

int DBusTimerAdaptor::elapsed() const
{
    return m_service.state().elapsed;
}

qlonglong DBusTimerAdaptor::elapsedOrigin() const
{
    return m_service.elapsedOrigin();
}

int DBusTimerAdaptor::total() const
{
    return m_service.state().total;
}

void DBusTimerAdaptor::Start()
{
    m_service.perform(ControlCommand::Start);
}

void DBusTimerAdaptor::Stop()
{
    m_service.perform(ControlCommand::Stop);
}

void DBusTimerAdaptor::Toggle()
{
    m_service.perform(ControlCommand::Toggle);
}

void DBusTimerAdaptor::Show()
{
    m_service.perform(ControlCommand::Show);
}

void DBusTimerAdaptor::AddTime(const QString &task, int seconds, qlonglong when)
{
    m_service.perform(AddTimeCommand{task.toStdString(), seconds, when});
}

void DBusTimerAdaptor::StopAt(qlonglong when)
{
    m_service.perform(StopAtCommand{when});
}
