#pragma once

#include <QObject>

// A timer that ticks at a fixed period while it is enabled. The program's
// timers are TickTimers; tests give timers they drive themselves.
class PeriodicTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isEnabled() const = 0;
    // Enabling starts a fresh period; enabling an enabled timer changes nothing.
    virtual void setEnabled(bool enabled) = 0;

signals:
    void timeout();
};
