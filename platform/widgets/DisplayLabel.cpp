/*
 * Signals left double-clicks, then lets QLabel handle the event of any button.
 */
#include "DisplayLabel.h"

#include <QMouseEvent>

void DisplayLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
