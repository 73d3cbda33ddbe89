#pragma once

#include "Prompts.h"

#include <QStringList>

#include <deque>

// Answers the window's questions from a script and records what was asked.
class FakePrompts : public Prompts
{
public:
    struct Question
    {
        QString kind; // "text", "yesno" or "error"
        QString text;
        QString caption;
        QWidget *owner;
    };
    std::vector<Question> asked;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<bool> yesNoAnswers;

    std::optional<QString> askText(QWidget *owner, const QString &caption,
                                   const QString &prompt) override
    {
        asked.push_back({QStringLiteral("text"), prompt, caption, owner});
        if (textAnswers.empty())
            return std::nullopt;
        const bool cancelled = !textAnswers.front().has_value();
        const QString typed = cancelled ? QString() : *textAnswers.front();
        textAnswers.pop_front();
        if (cancelled)
            return std::nullopt;
        return typed;
    }
    bool askYesNo(QWidget *owner, const QString &text, const QString &caption) override
    {
        asked.push_back({QStringLiteral("yesno"), text, caption, owner});
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void reportError(QWidget *owner, const QString &text) override
    {
        asked.push_back({QStringLiteral("error"), text, QString(), owner});
    }

    QStringList errors() const
    {
        QStringList list;
        for (const Question &q : asked) {
            if (q.kind == QLatin1String("error"))
                list << q.text;
        }
        return list;
    }
};
