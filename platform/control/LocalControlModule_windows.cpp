/*
 * Carries out the module's two calls over Qt's local sockets and exports them through one C entry.
 * offer() starts a listening service; ask() connects, checks whose pipe it is, sends one request
 * and blocks until a whole answer line is there. Failures in ask() come back as Unreached:
 * NotRunning when Qt finds no server of that name, NoAnswer for the rest.
 */
#include "ControlMessages.h"
#include "ControlModule_windows.h"
#include "LocalChannel_windows.h"
#include "LocalControlService_windows.h"

#include <QLocalSocket>

namespace {

// How long the running copy may take to take the connection, and to answer.
constexpr int ConnectTimeoutMs = 1000;
constexpr int AnswerTimeoutMs = 5000;

using Unreached = ControlClient::Unreached;

std::unique_ptr<ControlService> offer(const QString &pipe, ControlService::Handler handler,
                                      const ControlState &state)
{
    auto service = std::make_unique<LocalControlService>(pipe, std::move(handler), state);
    if (!service->offer())
        return nullptr;
    return service;
}

std::variant<std::string, Unreached> ask(const QString &pipe, const std::string &request)
{
    QLocalSocket socket;
    socket.connectToServer(pipe);
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        if (socket.error() == QLocalSocket::ServerNotFoundError)
            return Unreached{Unreached::Why::NotRunning, {}};
        return Unreached{Unreached::Why::NoAnswer, socket.errorString().toStdString()};
    }
    // Checked before the write, so the request does not go to another user's process.
    if (!LocalChannel::servedByThisUser(reinterpret_cast<void *>(socket.socketDescriptor())))
        return Unreached{Unreached::Why::NoAnswer,
                         "the pipe " + pipe.toStdString() + " is another user's"};
    socket.write(request.data(), qint64(request.size()));
    socket.flush();
    // The 5000 ms start anew with each arrival, so an answer that comes in pieces may take longer
    // in all.
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > qint64(ControlMessages::LineLimit) ||
            !socket.waitForReadyRead(AnswerTimeoutMs))
            return Unreached{Unreached::Why::NoAnswer, socket.errorString().toStdString()};
    }
    const QByteArray answer = socket.readLine(ControlMessages::LineLimit).chopped(1);
    return answer.toStdString();
}

// Stays in place while the module is loaded, so callers may keep the pointer. The order follows
// ControlModule's fields.
const ControlModule calls{offer, ask};

} // namespace

extern "C" __declspec(dllexport) const ControlModule *hourwickControlModule()
{
    return &calls;
}
