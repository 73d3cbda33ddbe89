#include "ControlClient.h"

#include "ControlMessages.h"
#include "LocalChannel_windows.h"

#include <QLocalSocket>

namespace {

// How long the running copy may take to take the connection, and to answer.
constexpr int ConnectTimeoutMs = 1000;
constexpr int AnswerTimeoutMs = 5000;

} // namespace

struct ControlClient::Channel
{
    QString name;

    // The answer to a request, read from its line; or why there is none.
    template <typename T>
    Result<T> ask(const ControlMessages::Request &request,
                  std::optional<T> (*read)(std::string_view line)) const
    {
        const std::variant<std::string, Unreached> answer = line(request);
        if (const auto *unreached = std::get_if<Unreached>(&answer))
            return *unreached;
        if (const std::optional<T> value = read(std::get<std::string>(answer)))
            return *value;
        return Unreached{Unreached::Why::NoAnswer, "the answer does not read"};
    }

    // One request, one answer line (without its end); or why there is none.
    std::variant<std::string, Unreached> line(const ControlMessages::Request &request) const
    {
        if (name.isEmpty())
            return Unreached{Unreached::Why::NoChannel, "the user's SID cannot be read"};
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(ConnectTimeoutMs)) {
            if (socket.error() == QLocalSocket::ServerNotFoundError)
                return Unreached{Unreached::Why::NotRunning, {}};
            return Unreached{Unreached::Why::NoAnswer, socket.errorString().toStdString()};
        }
        if (!LocalChannel::servedByThisUser(reinterpret_cast<void *>(socket.socketDescriptor())))
            return Unreached{Unreached::Why::NoAnswer,
                             "the pipe " + name.toStdString() + " is another user's"};
        const std::string line = ControlMessages::request(request);
        socket.write(line.data(), qint64(line.size()));
        socket.flush();
        while (!socket.canReadLine()) {
            if (socket.bytesAvailable() > qint64(ControlMessages::LineLimit) ||
                !socket.waitForReadyRead(AnswerTimeoutMs))
                return Unreached{Unreached::Why::NoAnswer, socket.errorString().toStdString()};
        }
        const QByteArray answer = socket.readLine(ControlMessages::LineLimit).chopped(1);
        return answer.toStdString();
    }
};

ControlClient::ControlClient(const std::string &appId)
    : m_channel(
          std::make_unique<Channel>(Channel{QString::fromStdString(LocalChannel::name(appId))}))
{
}

ControlClient::~ControlClient() = default;

std::optional<ControlClient::Unreached> ControlClient::unreachable() const
{
    if (m_channel->name.isEmpty())
        return Unreached{Unreached::Why::NoChannel, "the user's SID cannot be read"};
    return std::nullopt;
}

ControlClient::Result<ControlAnswer> ControlClient::send(const ControlOrder &order)
{
    return m_channel->ask(ControlMessages::requestOf(order), ControlMessages::readAnswer);
}

ControlClient::Result<ControlState> ControlClient::state()
{
    return m_channel->ask(ControlMessages::StateQuestion{}, ControlMessages::readState);
}
