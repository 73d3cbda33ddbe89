/*
 * Gives the notification class empty bodies and reports it as unavailable, so nothing is shown or
 * closed through it on this platform.
 */
#include "DesktopNotifications.h"

// Windows shows balloons from the notification-area icon itself.
DesktopNotifications::DesktopNotifications(QObject *parent) : QObject(parent) {}

bool DesktopNotifications::isAvailable()
{
    return false;
}

void DesktopNotifications::show(const QString &, const QString &) {}

void DesktopNotifications::closeAll() {}

void DesktopNotifications::onActionInvoked(uint, const QString &) {}

void DesktopNotifications::listen() {}
