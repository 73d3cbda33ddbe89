#pragma once

#include <QObject>
#include <QSet>

#include <memory>

class QSystemTrayIcon;

// Balloons through the desktop's notification service. On Linux that is the
// notification daemon, spoken to directly over the session bus
// (org.freedesktop.Notifications), so that the program knows the id of every
// balloon it showed, can take them all away, and hears when one is clicked.
// On Windows it is the shell, whose balloons come from the program's icon:
// the icon reports their clicks itself, and a balloon is taken away early by
// an empty one, as the shell keeps each for 10 s at least.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    // The icon, once it is made.
    explicit DesktopNotifications(const std::unique_ptr<QSystemTrayIcon> &icon,
                                  QObject *parent = nullptr);

    // Whether a notification daemon runs on the session bus, or can be started.
    bool isAvailable();
    // Shows an information balloon; earlier ones stay.
    void show(const QString &title, const QString &text);
    // Takes away every balloon the program showed, those still on their way included.
    void closeAll();

signals:
    void clicked();
    // The daemon did not show a balloon: Notify failed, say because the
    // service could not be started. Not for balloons already taken away.
    void failed(const QString &title, const QString &text);

private slots:
    void onActionInvoked(uint id, const QString &action);

private:
    void listen();

    const std::unique_ptr<QSystemTrayIcon> &m_icon;

    bool m_listening = false;
    // Kept until closeAll(), even when the daemon closed one first: a click
    // may be reported after its balloon closed.
    QSet<uint> m_ids;
    // Balloons asked for before the last closeAll() are closed when their id comes.
    quint64 m_closedGeneration = 0;
};
