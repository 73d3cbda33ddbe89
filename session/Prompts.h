#pragma once

#include <QString>

#include <optional>

// The modal questions and reports shown over the window; tests replace them.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // The input query: a caption, a prompt and an empty line of at most 255
    // characters, OK as the default button. The text exactly as typed on OK;
    // nothing on Cancel, Escape or the close box.
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt) = 0;
    // A Yes/No question with the information icon and Yes as the default. True on Yes.
    virtual bool askYesNo(const QString &text, const QString &caption) = 0;
    // The standard error report: the error's text, the application title as
    // caption and an error icon; the text also goes to the standard error.
    virtual void reportError(const QString &text) = 0;
};
