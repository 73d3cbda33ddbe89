#pragma once

#include <QPushButton>

// A button that is clicked with the mouse only: it never takes the keyboard
// focus, so Tab moves through the window's fields and never lands on it.
class SpeedButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SpeedButton(const QString &text, QWidget *parent = nullptr);
};
