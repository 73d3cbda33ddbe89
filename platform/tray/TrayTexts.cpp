/*
 * Shortens texts, counting lengths in UTF-16 units.
 */
#include "TrayTexts.h"

namespace TrayTexts {

QString cut(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    // Without this, a pair that starts at the last kept unit would leave half a character.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString tip(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return cut(bar < 0 ? hint : hint.left(bar), TipLength);
}

} // namespace TrayTexts
