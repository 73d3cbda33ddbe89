#pragma once

#include <QObject>

// The XEmbed tray icon is a widget of the toolkit's own. It reports a
// double-click of the left button only, so that right and middle
// double-clicks would act after the double-click time, and it shows its tip
// as rich text when the tip looks like markup. This watches that widget's
// events, wherever and whenever the toolkit creates it.
class XEmbedIconEvents : public QObject
{
    Q_OBJECT

public:
    explicit XEmbedIconEvents(QObject *parent = nullptr);

signals:
    // The second press of a right or middle double-click.
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
