/*
 * Builds a small modal dialog around one line edit and returns its text through ask(). The widgets
 * are children of the dialog, which deletes them.
 */
#include "InputQueryDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InputQueryDialog::InputQueryDialog(const QString &caption, const QString &prompt, QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("InputQuery"));
    m_edit->setMaxLength(MaxLength);
    auto *label = new QLabel(prompt, this);
    label->setBuddy(m_edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Whatever language the toolkit's own texts are in.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

// Text accepted while empty comes back as an empty string, distinct from the nothing of a
// cancelled dialog. The line is not cleared, so a second call starts with what was left in it.
std::optional<QString> InputQueryDialog::ask()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_edit->text();
}
