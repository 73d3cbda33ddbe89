#pragma once

#include "ControlService.h"

#include <QLocalServer>
#include <QObject>

class QLocalSocket;

// The service on a named pipe that only this user can open: each connection
// brings one request line and takes one answer line (see ControlMessages).
class LocalControlService : public QObject, public ControlService
{
    Q_OBJECT

public:
    LocalControlService(QString name, Handler handler, const ControlState &state);

    // Listens on the pipe; false when it cannot.
    bool offer();

    void setState(const ControlState &state) override { m_state = state; }

private:
    void take();
    void read(QLocalSocket *socket);

    QString m_name;
    Handler m_handler;
    ControlState m_state;
    QLocalServer m_server;
};
