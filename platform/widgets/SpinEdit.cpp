/*
 * Holds a whole number as the text of the line edit, with no separate copy: reading parses and
 * crops the text, and assigning writes it back. While the user types, validate() lets text stand
 * that may still grow into a valid number. What is left unfinished is turned into a number within
 * the range by fixup() and by the handler of editingFinished.
 */
#include "SpinEdit.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {

bool isSignedDigits(const QString &text)
{
    int i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Empty text and a lone sign hold no digit, so they are no number.
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

} // namespace

SpinEdit::SpinEdit(int minimum, int maximum, QWidget *parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QString::number(minimum));
    // Also tidies the spelling: "+007" is written back as "7" when 7 is in the range.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { setValue(value()); });
}

int SpinEdit::crop(long long value) const
{
    return static_cast<int>(std::clamp<long long>(value, m_minimum, m_maximum));
}

int SpinEdit::value() const
{
    return valueOf(lineEdit()->text());
}

int SpinEdit::valueOf(const QString &text) const
{
    if (!isSignedDigits(text))
        return m_minimum;
    // Long digit strings saturate instead of failing to parse.
    bool ok = false;
    const long long number = text.toLongLong(&ok);
    // The text is known to be digits by now, so parsing fails only on overflow, and the sign tells
    // which limit is nearer.
    if (!ok)
        return text.startsWith(u'-') ? m_minimum : m_maximum;
    return crop(number);
}

void SpinEdit::setValue(double value)
{
    int whole = m_minimum;
    if (!std::isnan(value)) {
        // Cropped before rounding, so that infinities and huge values never reach llround, whose
        // result would be undefined for them.
        const double bounded = std::clamp(value, double(m_minimum), double(m_maximum));
        whole = crop(std::llround(bounded));
    }
    const QString text = QString::number(whole);
    // setText() moves the cursor and clears the selection and the undo history, so equal text is
    // left alone.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Added as double, because an int sum could overflow near the ends of its range.
    setValue(static_cast<double>(value()) + steps);
    selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    if (input.isEmpty() || input == u"+" || input == u"-")
        return QValidator::Intermediate;
    if (!isSignedDigits(input))
        return QValidator::Invalid;
    bool ok = false;
    const long long number = input.toLongLong(&ok);
    if (!ok || number > m_maximum) {
        input = QString::number(m_maximum);
        pos = static_cast<int>(input.size());
        return QValidator::Acceptable;
    }
    // In a range of 10 to 60, "75" has become "60" above, while "5" stays as typed because another
    // digit may follow.
    return number < m_minimum ? QValidator::Intermediate : QValidator::Acceptable;
}

void SpinEdit::fixup(QString &input) const
{
    input = QString::number(valueOf(input));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value() < m_maximum)
        enabled |= StepUpEnabled;
    if (value() > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::paintEvent(QPaintEvent *)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The Fusion style draws a spin box one pixel inside its rectangle at the
    // top and at the bottom; the field is drawn at its full height, as tall
    // as the controls beside it.
    if (style()->name() == QLatin1String("fusion"))
        option.rect.adjust(0, -1, 0, 1);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}
