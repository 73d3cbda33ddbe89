#pragma once

#include "Prompts.h"

#include <QPointer>
#include <QWidget>

// The prompts as the desktop shows them: an input dialog and message boxes,
// each over the owner window while there is one. The boxes' buttons are in
// the system's language, the input dialog's are "OK" and "Cancel".
class QtPrompts : public Prompts
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }

    std::optional<QString> askText(const QString &caption, const QString &prompt) override;
    bool askYesNo(const QString &text, const QString &caption) override;
    void reportError(const QString &text) override;

private:
    QPointer<QWidget> m_owner;
};
