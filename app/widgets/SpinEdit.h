#pragma once

#include "SpinRange.h"

#include <QAbstractSpinBox>

// A field for a whole number within a range. Typing takes digits and signs
// only; the arrow keys and buttons step by 1. A value outside the range is
// cropped to the nearer limit: at once when it is above the range, when the
// field is left when it is below it (so that "50" can be typed), and on every
// assignment. value() always lies within the range; text that is no number
// reads as the minimum.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    // The accessibility layer reads and sets a spin box's value by these
    // names, and a screen reader's increase and decrease step by stepSize.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)

public:
    explicit SpinEdit(SpinRange range, QWidget *parent = nullptr);

    int value() const;
    int minimum() const { return m_range.minimum; }
    int maximum() const { return m_range.maximum; }
    static int stepSize() { return 1; }
    // Assigns a number as the range takes it, and writes it as text.
    void setValue(double value);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    // The value reads differently, by typing, stepping or assignment.
    void valueChanged(int value);

protected:
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int valueOf(const QString &text) const;

    SpinRange m_range;
    int m_lastValue;
};
