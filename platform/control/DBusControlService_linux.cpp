/*
 * Serves the timer's state and commands on the session bus and announces changes. offer() exports
 * the object and takes the name; calls then come through the adaptor to perform(), which checks
 * the caller and gives the handler the order and a function that sends the reply. setState()
 * stores each state and starts a zero-length timer when something differs from the last
 * announcement, and announceChanges() sends the differences in one signal. m_announced and
 * m_announcedOrigin hold that announcement and must change together.
 */
#include "DBusControlService_linux.h"

#include "DBusTimerAdaptor_linux.h"
#include "ProgramName.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <cstdio>
#include <unistd.h>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// Members are set up in the order the header declares them: m_clock has to come before m_origin,
// whose first value reads it. The first state counts as announced, so no signal goes out for it.
DBusControlService::DBusControlService(const QDBusConnection &bus, ControlBusAddress address,
                                       Handler handler, const ControlState &state, Clock clock)
    : m_bus(bus), m_address(std::move(address)), m_handler(std::move(handler)),
      m_clock(std::move(clock)), m_state(state), m_origin(state.running, state.elapsed, m_clock()),
      m_announced(state), m_announcedOrigin(m_origin.microsecondsSinceEpoch())
{
    new DBusTimerAdaptor(*this);
    // Whatever one handler changes, however often it tells so, goes out once.
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(0);
    connect(&m_changeTimer, &QTimer::timeout, this, &DBusControlService::announceChanges);
}

// The flags undo just what offer() got, so a service whose name was taken still withdraws its
// object.
DBusControlService::~DBusControlService()
{
    if (m_named)
        m_bus.unregisterService(fromUtf8(m_address.service));
    if (m_registered)
        m_bus.unregisterObject(fromUtf8(m_address.path));
}

bool DBusControlService::offer()
{
    // The object first: once the name is seen, its methods answer.
    m_registered =
        m_bus.registerObject(fromUtf8(m_address.path), this, QDBusConnection::ExportAdaptors);
    if (!m_registered)
        return false;
    m_named = m_bus.registerService(fromUtf8(m_address.service));
    if (!m_named)
        std::fprintf(stderr,
                     "hourwick: %s is taken on the session bus; commands from outside do not "
                     "reach this copy\n",
                     m_address.service.c_str());
    return m_named;
}

void DBusControlService::perform(const ControlOrder &order)
{
    // Copied while the call is being served, since the answer may come when this context is gone.
    // With the delayed reply set below, Qt sends none itself, so each path has to send its own.
    const QDBusMessage call = message();
    // Answered when the handler answers, which may be after this returns.
    setDelayedReply(true);
    // The session bus is the user's own, but one may be opened to others:
    // only this user's programs may drive the timer.
    const QDBusReply<uint> caller = m_bus.interface()->serviceUid(call.service());
    if (!caller.isValid() || caller.value() != getuid()) {
        m_bus.send(call.createErrorReply(QDBusError::AccessDenied,
                                         QStringLiteral("Only the user who runs %1 may control it")
                                             .arg(QLatin1String(ProgramName))));
        return;
    }
    // Captures copies rather than this, so a late answer does not depend on the service still
    // being there.
    m_handler(order, [bus = m_bus, call, refused = fromUtf8(m_address.refusedError),
                      failed = fromUtf8(m_address.failedError)](const ControlAnswer &answer) {
        const QString reason = fromUtf8(answer.reason);
        switch (answer.outcome) {
        case ControlAnswer::Outcome::Done:
            bus.send(call.createReply());
            break;
        case ControlAnswer::Outcome::Refused:
            bus.send(call.createErrorReply(refused, reason));
            break;
        case ControlAnswer::Outcome::Failed:
            bus.send(call.createErrorReply(failed, reason));
            break;
        }
    });
}

void DBusControlService::setState(const ControlState &state)
{
    m_state = state;
    // Read now, at the tick that told the count, not when it is announced.
    m_origin.update(state.running, state.elapsed, m_clock());
    // A pending timer is left to run, as announceChanges() compares afresh: running switched on
    // and off again before it fires sends no Running.
    if (!m_changeTimer.isActive() && !changes().isEmpty())
        m_changeTimer.start();
}

QVariantMap DBusControlService::changes() const
{
    QVariantMap changed;
    if (m_state.running != m_announced.running)
        changed.insert(QStringLiteral("Running"), m_state.running);
    if (m_state.task != m_announced.task)
        changed.insert(QStringLiteral("Task"), fromUtf8(m_state.task));
    if (m_state.total != m_announced.total)
        changed.insert(QStringLiteral("Total"), m_state.total);
    // Say a run's origin is at 1000 s. A tick to 11 read at 1011.3 s gives 1000.3, less than a
    // second away, so the origin stays and nothing is added; read at 1015 s it gives 1004, and the
    // new origin is announced.
    if (elapsedOrigin() != m_announcedOrigin)
        changed.insert(QStringLiteral("ElapsedOrigin"), qlonglong(elapsedOrigin()));
    return changed;
}

void DBusControlService::announceChanges()
{
    // Must be taken before m_announced is overwritten, or there would be no differences left.
    const QVariantMap changed = changes();
    if (changed.isEmpty())
        return;
    m_announced = m_state;
    m_announcedOrigin = elapsedOrigin();
    QDBusMessage signal = QDBusMessage::createSignal(
        fromUtf8(m_address.path), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << fromUtf8(m_address.interface) << changed << QStringList();
    m_bus.send(signal);
}

std::unique_ptr<ControlService> offerControlService(const std::string &appId,
                                                    ControlService::Handler handler,
                                                    const ControlState &state)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return nullptr;
    auto service = std::make_unique<DBusControlService>(bus, controlBusAddress(appId),
                                                        std::move(handler), state);
    if (!service->offer())
        return nullptr;
    return service;
}
