#pragma once

#include <QString>

#include <optional>

class QWidget;

// The modal questions and reports the window shows; tests replace them.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // The input query: a caption, a prompt and an empty line of at most 255
    // characters, OK as the default button. The text exactly as typed on OK;
    // nothing on Cancel, Escape or the close box.
    virtual std::optional<QString> askText(QWidget *owner, const QString &caption,
                                           const QString &prompt) = 0;
    // A Yes/No question with the information icon and Yes as the default. True on Yes.
    virtual bool askYesNo(QWidget *owner, const QString &text, const QString &caption) = 0;
    // The standard error report: the error's text, the application title as
    // caption and an error icon; the text also goes to the standard error.
    virtual void reportError(QWidget *owner, const QString &text) = 0;
};
