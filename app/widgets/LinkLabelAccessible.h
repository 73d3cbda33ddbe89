#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// A link label as a screen reader sees it: a link named by its text, followed
// by its press action as by a click.
class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *link);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    LinkLabel *link() const;
};
