#pragma once

#include "BalloonLifetime.h"
#include "ClickGesture.h"
#include "DesktopNotifications.h"
#include "NotificationArea.h"

#include <QSystemTrayIcon>
#include <QTimer>

// The notification-area icon of the desktop (a StatusNotifierItem or an
// XEmbed tray icon, whichever the desktop has), with the rules the program
// relies on that the toolkit does not give: the click delay, one action per
// gesture, the text limits, and the removal of all balloons 5000 ms after the
// latest. Balloons go to the desktop's notification daemon when there is one.
class TrayIcon : public NotificationArea
{
    Q_OBJECT

public:
    explicit TrayIcon(const QIcon &icon, QObject *parent = nullptr);

    void show() override;
    void hide() override;
    bool isAvailable() const override;
    void setHint(const QString &hint) override;
    QString hint() const override { return m_hint; }
    // The tip the desktop is given for the hint.
    QString shownTip() const { return m_icon.toolTip(); }
    void showBalloon(const QString &title, const QString &text) override;

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onClickDue();
    void removeBalloons();
    void takeAwayBalloons();
    void onBalloonClicked();

    QSystemTrayIcon m_icon;
    QString m_hint;
    ClickGesture m_gesture;
    QTimer m_clickTimer;
    BalloonLifetime m_lifetime;
    QTimer m_balloonTimer;
    DesktopNotifications m_notifications;
};
