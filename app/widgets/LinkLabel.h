#pragma once

#include <QColor>
#include <QLabel>

// A line of text that acts as a link: a hand cursor, the text drawn in the
// hot-tracking colour while the pointer is over it, and a click signal.
// It has no keyboard focus; a screen reader finds it as a link and follows it
// by its press action.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    static QColor hotColor();

    // Follows the link, as a click on it does.
    void click();

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHot(bool hot);

    QColor m_normalText;
    bool m_hot = false;
    bool m_pressed = false;
};
