#include "TrayHost.h"

// The shell's notification area is the only kind there is, and always there.
TrayHost::TrayHost(QObject *parent) : QObject(parent), m_ready(true) {}

bool TrayHost::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

void TrayHost::ask() {}
