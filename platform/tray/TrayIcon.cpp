#include "TrayIcon.h"

#include "TrayTexts.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

ClickGesture::TimePoint now()
{
    return std::chrono::steady_clock::now();
}

int millisecondsUntil(ClickGesture::TimePoint when)
{
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - now()).count();
    return static_cast<int>(std::max<long long>(wait, 0));
}

} // namespace

TrayIcon::TrayIcon(const QIcon &icon, QObject *parent)
    : NotificationArea(parent), m_icon(icon),
      m_gesture(
          std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()))
{
    m_clickTimer.setSingleShot(true);
    m_balloonTimer.setSingleShot(true);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    connect(&m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::onBalloonClicked);
    connect(&m_notifications, &DesktopNotifications::clicked, this, &TrayIcon::onBalloonClicked);
    connect(&m_clickTimer, &QTimer::timeout, this, &TrayIcon::onClickDue);
    connect(&m_balloonTimer, &QTimer::timeout, this, &TrayIcon::removeBalloons);
}

void TrayIcon::show()
{
    m_icon.show();
}

void TrayIcon::hide()
{
    takeAwayBalloons();
    m_icon.hide();
}

bool TrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    const QString tip = TrayTexts::tip(hint);
    if (tip != m_icon.toolTip())
        m_icon.setToolTip(tip);
}

void TrayIcon::showBalloon(const QString &title, const QString &text)
{
    const QString shownTitle = TrayTexts::cut(title, TrayTexts::TitleLength);
    const QString shownText = TrayTexts::cut(text, TrayTexts::TextLength);
    if (m_notifications.isAvailable())
        m_notifications.show(shownTitle, shownText);
    else
        m_icon.showMessage(shownTitle, shownText, QSystemTrayIcon::Information,
                           int(BalloonLifetime::DisplayTime.count()));
    m_lifetime.shown(now());
    m_balloonTimer.start(millisecondsUntil(*m_lifetime.removeAt()));
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Every button acts alike and no menu opens: a right-click is a click too.
    const bool act = reason == QSystemTrayIcon::DoubleClick ? m_gesture.doubleClick(now())
                                                            : m_gesture.click(now());
    if (act) {
        m_clickTimer.stop();
        emit clicked();
    } else if (const auto due = m_gesture.due()) {
        m_clickTimer.start(millisecondsUntil(*due));
    }
}

void TrayIcon::onClickDue()
{
    if (m_gesture.expire(now()))
        emit clicked();
    else if (const auto due = m_gesture.due())
        m_clickTimer.start(millisecondsUntil(*due));
}

void TrayIcon::removeBalloons()
{
    if (!m_lifetime.removeAt())
        return;
    if (!m_lifetime.due(now())) {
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
    emit balloonClicked();
    takeAwayBalloons();
}
