/*
 * A whole-number spin box whose only store of the value is the text in its line edit. value()
 * parses that text on each call, and setValue(), the arrows and typing all change the text. The
 * textChanged handler is thus the one place that emits valueChanged, and m_lastValue lets it skip
 * edits that leave the number as it was, such as "5" to "05".
 */
#include "SpinEdit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>

namespace {

// Plain ASCII digits with at most one sign; no spaces, and a lone sign is not enough.
bool isSignedDigits(const QString &text)
{
    int i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

} // namespace

SpinEdit::SpinEdit(SpinRange range, QWidget *parent)
    : QAbstractSpinBox(parent), m_range(range), m_lastValue(range.minimum)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    // Set before the connections below, so construction emits nothing.
    lineEdit()->setText(QString::number(range.minimum));
    // Rewrites the finished text in its plain form, "+07" as "7" where the range allows 7.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { setValue(value()); });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        const int now = value();
        if (now != m_lastValue) {
            // Stored before the signal, so a slot that sets the value again is compared with this
            // one.
            m_lastValue = now;
            emit valueChanged(now);
            // A screen reader says the new value as the arrows step it.
            QAccessibleValueChangeEvent event(this, now);
            QAccessible::updateAccessibility(&event);
        }
    });
}

int SpinEdit::value() const
{
    return valueOf(lineEdit()->text());
}

int SpinEdit::valueOf(const QString &text) const
{
    if (!isSignedDigits(text))
        return m_range.minimum;
    // Long digit strings saturate instead of failing to parse.
    bool ok = false;
    const long long number = text.toLongLong(&ok);
    if (!ok)
        return text.startsWith(u'-') ? m_range.minimum : m_range.maximum;
    return m_range.crop(number);
}

void SpinEdit::setValue(double value)
{
    const QString text = QString::number(m_range.take(value));
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Widened to double first, so that the sum cannot overflow an int at the ends of the range.
    setValue(static_cast<double>(value()) + steps * stepSize());
    selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    // These come before the digit check, which would refuse them and so block clearing the field
    // or starting with a sign.
    if (input.isEmpty() || input == u"+" || input == u"-")
        return QValidator::Intermediate;
    if (!isSignedDigits(input))
        return QValidator::Invalid;
    bool ok = false;
    const long long number = input.toLongLong(&ok);
    // Typing past the top turns into the maximum at once: with a maximum of 59, "75" becomes "59".
    if (!ok || number > m_range.maximum) {
        input = QString::number(m_range.maximum);
        pos = static_cast<int>(input.size());
        return QValidator::Acceptable;
    }
    // Too small a number may be the start of a valid one: with a minimum of 10, "1" has to pass on
    // the way to "15".
    return number < m_range.minimum ? QValidator::Intermediate : QValidator::Acceptable;
}

void SpinEdit::fixup(QString &input) const
{
    // Empty text or a lone sign becomes the minimum.
    input = QString::number(valueOf(input));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value() < m_range.maximum)
        enabled |= StepUpEnabled;
    if (value() > m_range.minimum)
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
