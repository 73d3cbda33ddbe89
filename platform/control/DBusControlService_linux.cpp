#include "DBusControlService_linux.h"

#include "DBusTimerAdaptor_linux.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

DBusControlService::DBusControlService(const QDBusConnection &bus, ControlBusAddress address,
                                       Handler handler, const ControlState &state)
    : m_bus(bus), m_address(std::move(address)), m_handler(std::move(handler)), m_state(state),
      m_announced(state), m_elapsedThrottle(1s)
{
    new DBusTimerAdaptor(*this);
    // Whatever one handler changes, however often it tells so, goes out once.
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(0);
    connect(&m_changeTimer, &QTimer::timeout, this, &DBusControlService::announceChanges);
    m_elapsedTimer.setSingleShot(true);
    m_elapsedTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_elapsedTimer, &QTimer::timeout, this, &DBusControlService::announceWaitingElapsed);
}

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
    const QDBusMessage call = message();
    // Answered when the handler answers, which may be after this returns.
    setDelayedReply(true);
    // The session bus is the user's own, but one may be opened to others:
    // only this user's programs may drive the timer.
    const QDBusReply<uint> caller = m_bus.interface()->serviceUid(call.service());
    if (!caller.isValid() || caller.value() != getuid()) {
        m_bus.send(call.createErrorReply(
            QDBusError::AccessDenied,
            QStringLiteral("Only the user who runs Hourwick may control it")));
        return;
    }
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
    if (!m_changeTimer.isActive())
        m_changeTimer.start();
}

void DBusControlService::announceChanges()
{
    QVariantMap changed;
    if (m_state.running != m_announced.running)
        changed.insert(QStringLiteral("Running"), m_state.running);
    if (m_state.task != m_announced.task)
        changed.insert(QStringLiteral("Task"), fromUtf8(m_state.task));
    if (m_state.total != m_announced.total)
        changed.insert(QStringLiteral("Total"), m_state.total);
    if (m_state.elapsed != m_announced.elapsed) {
        const ChangeThrottle::Clock::time_point now = ChangeThrottle::Clock::now();
        // With the others, so that no one sees a stopped run whose seconds
        // are not yet those its total took.
        if (!changed.isEmpty()) {
            m_elapsedThrottle.announcedAlong(now);
            m_elapsedTimer.stop();
            changed.insert(QStringLiteral("Elapsed"), m_state.elapsed);
        } else if (m_elapsedThrottle.changed(now)) {
            changed.insert(QStringLiteral("Elapsed"), m_state.elapsed);
        } else {
            waitForElapsed();
        }
    }
    if (!changed.isEmpty())
        announce(changed);
}

void DBusControlService::waitForElapsed()
{
    const std::optional<ChangeThrottle::Clock::time_point> due = m_elapsedThrottle.due();
    if (!due || m_elapsedTimer.isActive())
        return;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*due - ChangeThrottle::Clock::now());
    m_elapsedTimer.start(std::max(wait, 0ms));
}

void DBusControlService::announceWaitingElapsed()
{
    // Changes on their way take the seconds along.
    if (m_changeTimer.isActive())
        return;
    if (!m_elapsedThrottle.takeDue(ChangeThrottle::Clock::now())) {
        waitForElapsed();
        return;
    }
    if (m_state.elapsed != m_announced.elapsed)
        announce({{QStringLiteral("Elapsed"), m_state.elapsed}});
}

void DBusControlService::announce(const QVariantMap &changed)
{
    if (changed.contains(QStringLiteral("Running")))
        m_announced.running = m_state.running;
    if (changed.contains(QStringLiteral("Task")))
        m_announced.task = m_state.task;
    if (changed.contains(QStringLiteral("Total")))
        m_announced.total = m_state.total;
    if (changed.contains(QStringLiteral("Elapsed")))
        m_announced.elapsed = m_state.elapsed;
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
