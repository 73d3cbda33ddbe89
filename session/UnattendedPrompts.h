#pragma once

#include "Prompts.h"

// The prompts once the desktop or a signal ends the program: nobody is there
// to answer, so nothing may wait for an answer. Questions are declined and
// errors go to the standard error alone.
class UnattendedPrompts : public Prompts
{
public:
    std::optional<QString> askText(const QString &caption, const QString &prompt) override;
    bool askYesNo(const QString &text, const QString &caption) override;
    void reportError(const QString &text) override;
};
