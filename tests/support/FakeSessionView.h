/*
 * Holds the window's state in members that a test changes directly and the session reaches through
 * the interface. Questions take their answers from the front of two queues, and an empty queue
 * gives no text or false. Error texts gather in a list in the order they arrive.
 */
#pragma once

#include "SessionView.h"

#include <QStringList>

#include <deque>
#include <map>

// The window as the session sees it: values the test sets, and a record of
// the questions and reports the session showed.
class FakeSessionView : public SessionView
{
public:
    std::map<Spin, int> spins{{Spin::Inactive, 120}, {Spin::Notification, 180}};
    WindowState state = WindowState::Normal;
    bool showing = true;
    int bringBacks = 0;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<bool> yesNoAnswers;
    QStringList errors;

    int spinValue(Spin spin) const override { return spins.at(spin); }
    // Drops the fraction and sets no limits, so 12.9 is stored as 12; the value must fit an int.
    void setSpinValue(Spin spin, double value) override { spins[spin] = static_cast<int>(value); }
    WindowState shownState() const override { return state; }
    void applyShownState(WindowState s) override { state = s; }
    void minimise() override { state = WindowState::Minimised; }
    // Counted so that a test can tell it from showAgain, which also sets showing. The window state
    // is left alone: a minimised one still reads as minimised afterwards.
    void bringBack() override
    {
        ++bringBacks;
        showing = true;
    }
    bool isShowing() const override { return showing; }
    void showAgain() override { showing = true; }
    std::optional<QString> askText(const QString &, const QString &) override
    {
        if (textAnswers.empty())
            return std::nullopt;
        const std::optional<QString> answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }
    bool askYesNo(const QString &, const QString &) override
    {
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void reportError(const QString &text) override { errors << text; }
};
