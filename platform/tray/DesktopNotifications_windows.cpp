#include "DesktopNotifications.h"

#include "BalloonLifetime.h"

#include <QSystemTrayIcon>

DesktopNotifications::DesktopNotifications(const std::unique_ptr<QSystemTrayIcon> &icon,
                                           QObject *parent)
    : QObject(parent), m_icon(icon)
{
}

bool DesktopNotifications::isAvailable()
{
    // The user may have switched balloons off for every program.
    return QSystemTrayIcon::supportsMessages();
}

void DesktopNotifications::show(const QString &title, const QString &text)
{
    // A balloon replaces the one shown, if any; the shell queues none of ours.
    m_icon->showMessage(title, text, QSystemTrayIcon::Information,
                        static_cast<int>(BalloonLifetime::DisplayTime.count()));
}

void DesktopNotifications::closeAll()
{
    // A balloon with neither title nor text removes the icon's balloon.
    m_icon->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 0);
}

void DesktopNotifications::listen() {}

void DesktopNotifications::onActionInvoked(uint, const QString &) {}
