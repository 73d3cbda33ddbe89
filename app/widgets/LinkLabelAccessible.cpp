/*
 * Gives a screen reader the link's text as its name when no other is set, and a press action that
 * ends in the same clicked() signal as the mouse.
 */
#include "LinkLabelAccessible.h"

#include "LinkLabel.h"

LinkLabelAccessible::LinkLabelAccessible(LinkLabel *link)
    : QAccessibleWidget(link, QAccessible::Link)
{
}

LinkLabel *LinkLabelAccessible::link() const
{
    return static_cast<LinkLabel *>(widget());
}

QString LinkLabelAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        return link()->text();
    return text;
}

QStringList LinkLabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (link()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LinkLabelAccessible::doAction(const QString &actionName)
{
    // LinkLabel::click() emits whatever the state of the label, so the enabled check has to be
    // made here.
    if (actionName == pressAction() && link()->isEnabled())
        link()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
