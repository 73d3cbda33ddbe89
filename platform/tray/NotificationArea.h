#pragma once

#include <QObject>
#include <QString>

// The program's place in the notification area: an icon with a tip, balloons
// from it, and the clicks on both. Tests replace it.
class NotificationArea : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Adds the icon, with an empty tip; removes it.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Whether the desktop has a notification area to hide the window into.
    virtual bool isAvailable() const = 0;
    // The tip: the text before the first "|", at most 127 characters.
    virtual void setHint(const QString &hint) = 0;
    virtual QString hint() const = 0;
    // An information balloon, the title cut to 63 and the text to 255
    // characters; earlier balloons stay. All balloons go 5000 ms after the latest.
    virtual void showBalloon(const QString &title, const QString &text) = 0;

signals:
    // One per click gesture on the icon, of any button.
    void clicked();
    // A click on a balloon; all balloons are removed.
    void balloonClicked();
};
