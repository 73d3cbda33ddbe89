#include "QtPrompts.h"

#include "InputQueryDialog.h"
#include "ProgramIdentity.h"
#include "ToolkitTranslation.h"

#include <QMessageBox>

#include <cstdio>

std::optional<QString> QtPrompts::askText(const QString &caption, const QString &prompt)
{
    InputQueryDialog dialog(caption, prompt, m_owner);
    return dialog.ask();
}

bool QtPrompts::askYesNo(const QString &text, const QString &caption)
{
    ToolkitTranslation::ensureLoaded();
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No,
                    m_owner);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtPrompts::reportError(const QString &text)
{
    // Also for the desktop's log, which outlives the box.
    std::fprintf(stderr, "hourwick: %s\n", qPrintable(text));
    ToolkitTranslation::ensureLoaded();
    QMessageBox box(QMessageBox::Critical, ProgramIdentity::title(), text, QMessageBox::Ok,
                    m_owner);
    box.exec();
}
