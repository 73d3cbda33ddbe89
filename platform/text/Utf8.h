#pragma once

#include <cstddef>
#include <string_view>

// U+FFFD, which stands for bytes that are no UTF-8, in UTF-8.
inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Decodes the UTF-8 sequence at the start of text into c. Returns its length
// in bytes, or 0 when the text is empty or does not start with a valid
// sequence (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t decodeUtf8(std::string_view text, char32_t &c);

// True when the whole text is valid UTF-8.
bool isValidUtf8(std::string_view text);
