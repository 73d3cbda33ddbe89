#pragma once

#include <QString>

// The limits the notification area puts on its texts.
namespace TrayTexts {

inline constexpr int TipLength = 127;
inline constexpr int TitleLength = 63;
inline constexpr int TextLength = 255;

// At most length characters of the text; a character written as two UTF-16
// units is never cut in half.
QString cut(const QString &text, int length);

// The tip shown for a hint: the text before the first "|", cut to TipLength.
QString tip(const QString &hint);

} // namespace TrayTexts
