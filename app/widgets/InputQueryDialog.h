#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

// A modal question for one line of text: a caption, a prompt, an empty line of
// at most 255 characters, OK (the default button) and Cancel.
class InputQueryDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 255;

    InputQueryDialog(const QString &caption, const QString &prompt, QWidget *parent = nullptr);

    // Runs the dialog: the text exactly as typed on OK; nothing on Cancel,
    // Escape or the close box.
    std::optional<QString> ask();

private:
    QLineEdit *m_edit;
};
