#pragma once

#include <QLabel>

// The large run display: a label that reports double-clicks. A screen reader
// finds it by its accessible name and reads the time it shows when asked,
// and opens its context menu by its show-menu action.
class DisplayLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DisplayLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
