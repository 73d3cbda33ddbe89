#pragma once

#include "NotificationArea.h"

#include <QStringList>

// The notification area as a record: whether the icon is there, its hint,
// and the balloons shown. Tests click it by emitting its signals.
class FakeTray : public NotificationArea
{
public:
    bool available = true;
    bool shown = false;
    QString currentHint;
    struct Balloon
    {
        QString title;
        QString text;
    };
    std::vector<Balloon> balloons;

    void show() override { shown = true; }
    void hide() override { shown = false; }
    bool isAvailable() const override { return available; }
    void setHint(const QString &hint) override { currentHint = hint; }
    QString hint() const override { return currentHint; }
    void showBalloon(const QString &title, const QString &text) override
    {
        balloons.push_back({title, text});
    }
};
