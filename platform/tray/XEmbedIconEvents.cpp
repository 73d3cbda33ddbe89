/*
 * Watches the events of the whole application and acts on those of the toolkit's tray widget: a
 * right or middle double-click is reported and still passed on, while a tool tip is shown from
 * here in place of the widget's own.
 */
#include "XEmbedIconEvents.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

XEmbedIconEvents::XEmbedIconEvents(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool XEmbedIconEvents::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonDblClick && type != QEvent::ToolTip)
        return false;
    // The widget's class is private to the toolkit, so it can only be told by its class name.
    if (!watched->isWidgetType() || !watched->inherits("QSystemTrayIconSys"))
        return false;
    if (type == QEvent::MouseButtonDblClick) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::RightButton || button == Qt::MiddleButton)
            emit doubleClicked();
        return false;
    }
    // The tip is plain text: a task named like markup shows as typed, on one
    // line as the toolkit shows plain tips.
    auto *icon = static_cast<QWidget *>(watched);
    const QString tip = icon->toolTip();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(
            static_cast<QHelpEvent *>(event)->globalPos(),
            QStringLiteral("<p style='white-space:pre'>%1</p>").arg(tip.toHtmlEscaped()), icon);
    // Returning true stops the event; otherwise the widget would go on to show its own tip.
    return true;
}
