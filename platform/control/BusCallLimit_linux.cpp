#include "BusCallLimit.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {

// Far above what a bus takes that answers at all.
constexpr int CallLimitMs = 1000;

} // namespace

void limitSessionBusCalls()
{
    // The calls go through the connection's one interface to the bus.
    if (QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface())
        bus->setTimeout(CallLimitMs);
}
