/*
 * A label that turns a left double-click into a signal, then lets QLabel handle the event for any
 * button.
 */
#include "DisplayLabel.h"

#include "ControlAccessibility.h"

#include <QMouseEvent>

DisplayLabel::DisplayLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    installControlAccessibility();
}

void DisplayLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
