#pragma once

#include "CodePageText.h"

#include <string>
#include <string_view>

// Converts between the user's 8-bit code page, in which task lines and the
// settings file are held, and UTF-8. Conversion never fails: bytes that are
// not valid in the source become U+FFFD, characters the code page cannot hold
// become "?".
class CodePageConverter
{
public:
    // A code page by name: "UTF-8", "CP1251", ...
    explicit CodePageConverter(std::string codePage);
    // The code page of the user's locale; a locale without one (plain ASCII,
    // the POSIX locale) counts as UTF-8, of which ASCII is a part.
    static CodePageConverter system();

    bool isUtf8() const { return m_isUtf8; }

    std::string toUtf8(const CodePageText &text) const;
    CodePageText fromUtf8(std::string_view utf8) const;

private:
    std::string m_codePage;
    bool m_isUtf8;
};

// Valid UTF-8 of the text, every invalid byte replaced by U+FFFD.
std::string sanitizedUtf8(std::string_view text);
