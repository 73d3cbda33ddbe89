#pragma once

#include "Prompts.h"

// The prompts as the desktop shows them: an input dialog and message boxes.
class QtPrompts : public Prompts
{
public:
    std::optional<QString> askText(QWidget *owner, const QString &caption,
                                   const QString &prompt) override;
    bool askYesNo(QWidget *owner, const QString &text, const QString &caption) override;
    void reportError(QWidget *owner, const QString &text) override;
};
