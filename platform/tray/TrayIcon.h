#pragma once

#include "BalloonLifetime.h"
#include "ClickGesture.h"
#include "DesktopNotifications.h"
#include "NotificationArea.h"
#include "TrayHost.h"
#include "XEmbedIconEvents.h"

#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>
#include <memory>

// The notification-area icon of the desktop (a StatusNotifierItem or an
// XEmbed tray icon, whichever the desktop has), with the rules the program
// relies on that the toolkit does not give: the click delay, one action per
// gesture, the text limits, and the removal of all balloons 5000 ms after the
// latest. Balloons go to the desktop's notification daemon when there is one,
// and to the toolkit's own balloon when there is none or it fails. On
// Wayland the icon is made only once a StatusNotifierItem host is there.
// The desktop is looked at only from lookForTray() on, which the start calls
// once the window is up: what show() and setHint() asked for before is kept
// for the icon.
class TrayIcon : public NotificationArea
{
    Q_OBJECT

public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // The clock the click delay and the balloon removal are timed by.
    using Clock = std::function<TimePoint()>;

    explicit TrayIcon(Clock clock = &std::chrono::steady_clock::now, QObject *parent = nullptr);

    // Looks for the desktop's tray, and makes the icon with the image now or
    // when one comes.
    void lookForTray(const QIcon &image);

    void show() override;
    void hide() override;
    bool isAvailable() const override;
    void setHint(const QString &hint) override;
    QString hint() const override { return m_hint; }
    // The tip the desktop is given for the hint.
    QString shownTip() const { return m_icon ? m_icon->toolTip() : QString(); }
    void showBalloon(const QString &title, const QString &text) override;
    // Whether balloons of the program may still be on screen: from one being
    // shown until all are taken away.
    bool hasBalloons() const { return m_lifetime.removeAt().has_value(); }

private:
    void makeIcon();
    int millisecondsUntil(TimePoint when) const;
    void showOwnBalloon(const QString &title, const QString &text);
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onGesture(bool act);
    void onClickDue();
    void removeBalloons();
    void takeAwayBalloons();
    void onBalloonClicked();

    Clock m_clock;
    QIcon m_image;
    std::unique_ptr<TrayHost> m_host;
    // Made once the host allows it; until then the program has no icon.
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_shown = false;
    XEmbedIconEvents m_xembedEvents;
    QString m_hint;
    ClickGesture m_gesture;
    QTimer m_clickTimer;
    BalloonLifetime m_lifetime;
    QTimer m_balloonTimer;
    DesktopNotifications m_notifications;
};
