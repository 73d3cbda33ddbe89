#pragma once

#include <QObject>

// Turns the requests with which a desktop or a terminal ends a program
// (SIGTERM, SIGINT, SIGHUP on POSIX) into a signal on the thread of the
// event loop, so that the program can end the way the close box ends it.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // From now on the program ends within the limit however its ending fares
    // (a hung file system, a stuck desktop), saying so on the standard error;
    // a second request to end ends it at once.
    static void limitEnding(int seconds);

signals:
    void received();
};
