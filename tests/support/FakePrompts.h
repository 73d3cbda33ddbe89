/*
 * Each question or report is recorded first, then whileOpen runs, and for a question the answer is
 * taken last. The callback can therefore read the open question from the record and still queue
 * its answer. Text and yes/no answers wait in separate queues, each used from the front. An empty
 * queue counts as a cancelled text or a "no", so an unscripted question never blocks a test.
 */
#pragma once

#include "Prompts.h"

#include <QStringList>

#include <deque>
#include <functional>

// Answers the session's questions from a script and records what was asked.
class FakePrompts : public Prompts
{
public:
    struct Question
    {
        QString kind; // "text", "yesno" or "error"
        QString text;
        QString caption;
    };
    std::vector<Question> asked;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<bool> yesNoAnswers;
    // Called while each question or report is open, after it is recorded.
    std::function<void()> whileOpen;

    std::optional<QString> askText(const QString &caption, const QString &prompt) override
    {
        // The caption is this method's first parameter but the last field of Question, so the
        // order is swapped here.
        asked.push_back({QStringLiteral("text"), prompt, caption});
        open();
        if (textAnswers.empty())
            return std::nullopt;
        const std::optional<QString> answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }
    bool askYesNo(const QString &text, const QString &caption) override
    {
        asked.push_back({QStringLiteral("yesno"), text, caption});
        open();
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void reportError(const QString &text) override
    {
        asked.push_back({QStringLiteral("error"), text, QString()});
        open();
    }

    void open() const
    {
        if (whileOpen)
            whileOpen();
    }

    // Filters the shared record, so the texts keep the order in which they were reported.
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
