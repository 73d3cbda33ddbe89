#pragma once

#include <QLabel>

// The large run display: a label that reports double-clicks.
class DisplayLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
