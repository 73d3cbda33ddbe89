#include "ControlClient.h"

#include "ControlAddress.h"
#include "SessionBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QVariantMap>

#include <optional>

namespace {

// How long the running copy may take over a command or the state.
constexpr int CallTimeoutMs = 5000;
// How long the bus may take to let the command in: --status and --stop end
// within a second.
constexpr std::chrono::milliseconds BusAnswerWait(500);

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

struct ControlClient::Channel
{
    ControlBusAddress address;
    // Asked before the toolkit connects, which it does without a limit; a
    // bus not named at all is not looked for, as libdbus would launch one.
    SessionBus::Answer bus = SessionBus::ask(BusAnswerWait);

    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            fromUtf8(address.service), fromUtf8(address.path), interface, method);
        message.setArguments(arguments);
        // Never started by the bus: a copy is started by the command line itself.
        message.setAutoStartService(false);
        return QDBusConnection::sessionBus().call(message, QDBus::Block, CallTimeoutMs);
    }

    // The failure a reply that is an error stands for.
    Unreached unreached(const QDBusMessage &reply) const
    {
        const QString name = reply.errorName();
        if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return {Unreached::Why::NotRunning, {}};
        if (name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
            return {Unreached::Why::NoChannel, reply.errorMessage().toStdString()};
        return {Unreached::Why::NoAnswer, reply.errorMessage().toStdString()};
    }
};

ControlClient::ControlClient(const std::string &appId)
    : m_channel(std::make_unique<Channel>(Channel{controlBusAddress(appId)}))
{
    // The toolkit's registry of types goes at exit in the reverse order of its
    // making, while the bus's own thread still reads the last messages: made
    // here, before that thread, it outlives it, and the command's one line of
    // answer is not followed by warnings of types it no longer knows.
    QMetaType::fromType<QDBusVariant>().id();
}

ControlClient::~ControlClient() = default;

std::optional<ControlClient::Unreached> ControlClient::unreachable() const
{
    if (m_channel->bus == SessionBus::Answer::Silent)
        return Unreached{Unreached::Why::SilentChannel, {}};
    if (m_channel->bus == SessionBus::Answer::Absent ||
        !QDBusConnection::sessionBus().isConnected())
        return Unreached{Unreached::Why::NoChannel, {}};
    return std::nullopt;
}

ControlClient::Result<ControlAnswer> ControlClient::send(const ControlOrder &order)
{
    if (const std::optional<Unreached> unreached = unreachable())
        return *unreached;
    QString method;
    QVariantList arguments;
    if (const auto *command = std::get_if<ControlCommand>(&order)) {
        method = fromUtf8(std::string(commandName(*command)));
    } else if (const auto *addTime = std::get_if<AddTimeCommand>(&order)) {
        method = QStringLiteral("AddTime");
        arguments = {fromUtf8(addTime->task), addTime->seconds, qlonglong(addTime->when)};
    } else {
        method = QStringLiteral("StopAt");
        arguments = {qlonglong(std::get<StopAtCommand>(order).when)};
    }
    const QDBusMessage reply =
        m_channel->call(fromUtf8(m_channel->address.interface), method, arguments);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return ControlAnswer{};
    const std::string name = reply.errorName().toStdString();
    const std::string reason = reply.errorMessage().toStdString();
    if (name == m_channel->address.refusedError)
        return ControlAnswer{ControlAnswer::Outcome::Refused, reason};
    if (name == m_channel->address.failedError)
        return ControlAnswer{ControlAnswer::Outcome::Failed, reason};
    return m_channel->unreached(reply);
}

ControlClient::Result<ControlState> ControlClient::state()
{
    if (const std::optional<Unreached> unreached = unreachable())
        return *unreached;
    const QDBusMessage reply =
        m_channel->call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"),
                        {fromUtf8(m_channel->address.interface)});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return m_channel->unreached(reply);
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const QVariant running = properties.value(QStringLiteral("Running"));
    const QVariant task = properties.value(QStringLiteral("Task"));
    const QVariant elapsed = properties.value(QStringLiteral("Elapsed"));
    const QVariant total = properties.value(QStringLiteral("Total"));
    if (running.metaType() != QMetaType::fromType<bool>() ||
        task.metaType() != QMetaType::fromType<QString>() ||
        elapsed.metaType() != QMetaType::fromType<int>() ||
        total.metaType() != QMetaType::fromType<int>())
        return Unreached{Unreached::Why::NoAnswer, "the properties do not read"};
    return ControlState{running.toBool(), task.toString().toStdString(), elapsed.toInt(),
                        total.toInt()};
}
