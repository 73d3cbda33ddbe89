/*
 * Makes a label behave as a link: entering and leaving swap its text colour, and a left press
 * followed by a release inside it emits clicked().
 */
#include "LinkLabel.h"

#include "ControlAccessibility.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    installControlAccessibility();
}

QColor LinkLabel::hotColor()
{
    // The desktop's usual colour of a hot-tracked link.
    return QColor(0, 102, 204);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setHot(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setHot(false);
    m_pressed = false;
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Assigned for every button, so pressing another one while the left is held gives up the
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isClick = m_pressed && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Comes last, so a slot that runs its own event loop finds the press already cleared.
    if (isClick)
        click();
}

void LinkLabel::click()
{
    emit clicked();
}

void LinkLabel::setHot(bool hot)
{
    // Without this, a second hot call would save the hot colour as the normal one, and the text
    // would never change back.
    if (hot == m_hot)
        return;
    m_hot = hot;
    QPalette p = palette();
    if (hot) {
        m_normalText = p.color(QPalette::WindowText);
        p.setColor(QPalette::WindowText, hotColor());
    } else {
        p.setColor(QPalette::WindowText, m_normalText);
    }
    setPalette(p);
}
