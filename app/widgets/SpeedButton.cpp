/*
 * A push button kept out of keyboard focus and dialog auto-default handling.
 */
#include "SpeedButton.h"

SpeedButton::SpeedButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}
