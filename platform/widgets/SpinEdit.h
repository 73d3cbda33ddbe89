#pragma once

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

public:
    SpinEdit(int minimum, int maximum, QWidget *parent = nullptr);

    int value() const;
    // Assigns a number: rounded to a whole number, cropped, and written as text.
    // A value that is not a number sets the minimum.
    void setValue(double value);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int crop(long long value) const;
    int valueOf(const QString &text) const;

    int m_minimum;
    int m_maximum;
};
