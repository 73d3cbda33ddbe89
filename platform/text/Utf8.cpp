/*
 * Decodes one character at a time from the front of a text, and checks whole texts with that same
 * decoder. A length of 0 means empty, cut short or invalid input. The code point may then be half
 * built, so it is to be used only after a nonzero result.
 */
#include "Utf8.h"

std::size_t decodeUtf8(std::string_view text, char32_t &c)
{
    if (text.empty())
        return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = b(0);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b(i) & 0x3F);
    }
    // Refuses forms longer than needed, surrogates and values beyond Unicode: C0 AF gives 0x2F,
    // below the two-byte minimum of 0x80.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Task names are mostly ASCII: those bytes need no decoding.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c;
        const std::size_t n = decodeUtf8(text.substr(i), c);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}
