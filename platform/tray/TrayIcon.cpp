/*
 * Joins the icon, the clicks on it and the balloons. lookForTray() makes the icon at once or when
 * TrayHost reports a tray; until then show(), hide() and setHint() record what makeIcon() applies
 * later. Clicks pass through ClickGesture, and m_clickTimer delivers a single click when its wait
 * is over. Balloons go to the notification service or else to the icon itself, and m_balloonTimer
 * removes them at the time BalloonLifetime holds.
 */
#include "TrayIcon.h"

#include "TrayTexts.h"

#include <QGuiApplication>
#include <QStyleHints>

// m_icon is still empty here; m_notifications gets a reference to the pointer and so sees the icon
// once makeIcon() has made it.
TrayIcon::TrayIcon(Clock clock, QObject *parent)
    : NotificationArea(parent), m_clock(std::move(clock)),
      m_gesture(
          std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval())),
      m_balloonTimer(this), m_notifications(m_icon)
{
    m_clickTimer.setSingleShot(true);
    m_balloonTimer.setSingleShot(true);
    // The default coarse timers may be 5 % late: 250 ms on a balloon.
    m_clickTimer.setTimerType(Qt::PreciseTimer);
    m_balloonTimer.setTimerType(Qt::PreciseTimer);
    m_balloonTimer.setObjectName(QStringLiteral("balloonTimer"));
    connect(&m_xembedEvents, &XEmbedIconEvents::doubleClicked, this,
            [this] { onGesture(m_gesture.doubleClick(m_clock())); });
    connect(&m_notifications, &DesktopNotifications::clicked, this, &TrayIcon::onBalloonClicked);
    connect(&m_notifications, &DesktopNotifications::failed, this, &TrayIcon::showOwnBalloon);
    connect(&m_clickTimer, &QTimer::timeout, this, &TrayIcon::onClickDue);
    connect(&m_balloonTimer, &QTimer::timeout, this, &TrayIcon::removeBalloons);
}

void TrayIcon::lookForTray(const QIcon &image)
{
    // Only the first call counts, its image included.
    if (m_host)
        return;
    m_image = image;
    m_host = std::make_unique<TrayHost>();
    if (m_host->isReady())
        makeIcon();
    else
        connect(m_host.get(), &TrayHost::ready, this, &TrayIcon::makeIcon);
}

void TrayIcon::makeIcon()
{
    m_icon = std::make_unique<QSystemTrayIcon>(m_image);
    m_icon->setToolTip(TrayTexts::tip(m_hint));
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    connect(m_icon.get(), &QSystemTrayIcon::messageClicked, this, &TrayIcon::onBalloonClicked);
    if (m_shown)
        m_icon->show();
}

int TrayIcon::millisecondsUntil(TimePoint when) const
{
    // Rounded up so that a timer does not fire ahead of the time: 0.3 ms left gives 1, and a time
    // already past gives 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - m_clock()).count();
    return static_cast<int>(std::max<long long>(wait, 0));
}

void TrayIcon::show()
{
    m_shown = true;
    if (m_icon)
        m_icon->show();
}

void TrayIcon::hide()
{
    // Done while the icon is still visible, since on Windows the balloon is removed by a message
    // through the icon.
    takeAwayBalloons();
    m_shown = false;
    if (m_icon)
        m_icon->hide();
}

bool TrayIcon::isAvailable() const
{
    // Asked only once the icon is made: the question settles the toolkit's
    // choice of icon as making one does.
    return m_icon && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    const QString tip = TrayTexts::tip(hint);
    // Hints that differ only after the "|" have the same tip, and the icon is then left alone.
    if (m_icon && tip != m_icon->toolTip())
        m_icon->setToolTip(tip);
}

void TrayIcon::showBalloon(const QString &title, const QString &text)
{
    const QString shownTitle = TrayTexts::cut(title, TrayTexts::TitleLength);
    const QString shownText = TrayTexts::cut(text, TrayTexts::TextLength);
    // Noted before anything is shown, because showOwnBalloon() reads the removal time. Balloons at
    // 0 and 3000 ms both go at 8000, as starting the timer again replaces its earlier wait.
    m_lifetime.shown(m_clock());
    m_balloonTimer.start(millisecondsUntil(*m_lifetime.removeAt()));
    if (m_notifications.isAvailable())
        m_notifications.show(shownTitle, shownText);
    else
        showOwnBalloon(shownTitle, shownText);
}

void TrayIcon::showOwnBalloon(const QString &title, const QString &text)
{
    // Shown for what is left of the balloons' time: a daemon that failed may
    // have taken a while to say so.
    const auto removeAt = m_lifetime.removeAt();
    // The removal time is empty once the balloons were taken away, and nothing is shown then. At
    // least 1 ms is passed even when no time is left.
    if (m_icon && removeAt)
        m_icon->showMessage(title, text, QSystemTrayIcon::Information,
                            std::max(millisecondsUntil(*removeAt), 1));
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Every button acts alike and no menu opens: a right-click is a click too.
    onGesture(reason == QSystemTrayIcon::DoubleClick ? m_gesture.doubleClick(m_clock())
                                                     : m_gesture.click(m_clock()));
}

void TrayIcon::onGesture(bool act)
{
    // A first click leaves a wait for the timer. A double-click report that was already acted on
    // leaves neither an action nor a wait, so nothing happens.
    if (act) {
        m_clickTimer.stop();
        emit clicked();
    } else if (const auto due = m_gesture.due()) {
        m_clickTimer.start(millisecondsUntil(*due));
    }
}

void TrayIcon::onClickDue()
{
    // The timer and m_clock may disagree; if the click is not due yet by m_clock, the timer is set
    // for the rest.
    if (m_gesture.expire(m_clock()))
        emit clicked();
    else if (const auto due = m_gesture.due())
        m_clickTimer.start(millisecondsUntil(*due));
}

void TrayIcon::removeBalloons()
{
    if (!m_lifetime.removeAt())
        return;
    // The same check as for clicks: balloons stay until their time has passed by m_clock.
    if (!m_lifetime.due(m_clock())) {
        m_balloonTimer.start(millisecondsUntil(*m_lifetime.removeAt()));
        return;
    }
    takeAwayBalloons();
}

void TrayIcon::takeAwayBalloons()
{
    m_lifetime.removed();
    m_balloonTimer.stop();
    m_notifications.closeAll();
}

void TrayIcon::onBalloonClicked()
{
    // Directly connected handlers run before the removal, so a balloon shown by one of them goes
    // with the rest.
    emit balloonClicked();
    takeAwayBalloons();
}
