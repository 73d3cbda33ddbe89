#pragma once

#include <QObject>

// Turns the requests with which a desktop or a terminal ends a program
// (SIGTERM, SIGINT, SIGHUP on POSIX; the end of the session, WM_QUERYENDSESSION
// and WM_ENDSESSION, on Windows) into a signal on the thread of the event
// loop, so that the program can end the way the close box ends it.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();
};
