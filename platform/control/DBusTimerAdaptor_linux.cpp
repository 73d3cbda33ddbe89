#include "DBusTimerAdaptor_linux.h"

#include "DBusControlService_linux.h"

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

int DBusTimerAdaptor::total() const
{
    return m_service.state().total;
}

void DBusTimerAdaptor::perform(ControlCommand command)
{
    // Answered by the service, which may be after this returns.
    setDelayedReply(true);
    m_service.perform(command, message());
}
