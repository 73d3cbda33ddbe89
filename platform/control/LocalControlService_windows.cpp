/*
 * Answers one request per connection on the user's pipe. take() accepts the waiting connections,
 * read() waits until a whole line is there and parses it, and a state question is answered from
 * m_state while an order goes to the handler. The reply closes the connection, and closing deletes
 * the socket; a line that is no request is closed without a reply.
 */
#include "LocalControlService_windows.h"

#include "ControlMessages.h"
#include "LocalChannel_windows.h"

#include <QLocalSocket>
#include <QPointer>

#include <cstdio>

LocalControlService::LocalControlService(QString name, Handler handler, const ControlState &state)
    : m_name(std::move(name)), m_handler(std::move(handler)), m_state(state)
{
    connect(&m_server, &QLocalServer::newConnection, this, &LocalControlService::take);
}

bool LocalControlService::offer()
{
    // The pipe's access list lets in this user alone.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    std::fprintf(stderr, "hourwick: commands from outside do not reach this copy: %s\n",
                 qPrintable(m_server.errorString()));
    return false;
}

void LocalControlService::take()
{
    // One signal may stand for several connections, so the queue is emptied.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes may have arrived before readyRead was connected, and no further signal need tell
        // of them.
        read(socket);
    }
}

void LocalControlService::read(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        // 65536 bytes without a line break may still wait for more; one byte over closes the
        // connection.
        if (socket->bytesAvailable() > qint64(ControlMessages::LineLimit))
            socket->disconnectFromServer();
        return;
    }
    // One request a connection: what follows it is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const QByteArray line = socket->readLine(ControlMessages::LineLimit).chopped(1);
    const std::optional<ControlMessages::Request> request =
        ControlMessages::readRequest(std::string_view(line.constData(), line.size()));
    if (!request) {
        socket->disconnectFromServer();
        return;
    }
    // The handler may answer after the client has left and its socket is deleted; the QPointer is
    // then null and the answer is dropped.
    const auto reply = [socket = QPointer<QLocalSocket>(socket)](const std::string &text) {
        if (!socket)
            return;
        socket->write(text.data(), qint64(text.size()));
        socket->flush();
        socket->disconnectFromServer();
    };
    if (const std::optional<ControlOrder> order = ControlMessages::orderOf(*request))
        m_handler(*order,
                  [reply](const ControlAnswer &answer) { reply(ControlMessages::answer(answer)); });
    else
        reply(ControlMessages::state(m_state));
}
