#pragma once

#include "CodePageText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Converts between the user's 8-bit code page, in which task lines and the
// settings file are held, and UTF-8. Conversion never fails: bytes that are
// not valid in the source become U+FFFD, characters the code page cannot hold
// become "?".
//
// Under an 8-bit code page, a text whose bytes beyond ASCII are all valid
// UTF-8 is read as UTF-8: such a text came from a system that writes UTF-8,
// since letters of an 8-bit code page practically never make valid UTF-8.
class CodePageConverter
{
public:
    // A code page by name: "UTF-8", "CP1251", ...
    explicit CodePageConverter(std::string codePage);
    // The code page of the user's locale; a locale without one (plain ASCII,
    // the POSIX locale) counts as UTF-8, of which ASCII is a part.
    static CodePageConverter system();

    bool isUtf8() const { return m_isUtf8; }
    // The name the code page was given, as the user is told it.
    const std::string &name() const { return m_codePage; }

    std::string toUtf8(const CodePageText &text) const;
    CodePageText fromUtf8(std::string_view utf8) const;

    // A text the program is to keep, such as a typed task name.
    struct Kept
    {
        // The text as toUtf8 reads it back exactly: in the code page, or in
        // UTF-8 where the code page's bytes would read as UTF-8. Nothing when
        // the code page cannot hold the whole text.
        std::optional<CodePageText> text;
        // The characters it cannot hold, each once, in the order they come.
        std::vector<std::string> notHeld;
    };
    Kept keep(std::string_view utf8) const;

    // A line written under another code page than this one, as a file moved
    // between systems brings it: bytes beyond ASCII that are valid UTF-8
    // under an 8-bit code page, or, under UTF-8, bytes that are not valid
    // UTF-8 but read as Cyrillic words in Windows-1251.
    struct ForeignText
    {
        std::string utf8;
        // The code page it was read in: "UTF-8" or "CP1251".
        std::string codePage;
    };
    std::optional<ForeignText> foreignReading(const CodePageText &text) const;

private:
    // The system's own conversion, without the reading of UTF-8 above.
    std::string decode(std::string_view bytes) const;
    std::string encode(std::string_view validUtf8) const;

    std::string m_codePage;
    bool m_isUtf8;
};

// Valid UTF-8 of the text, every invalid byte replaced by U+FFFD.
std::string sanitizedUtf8(std::string_view text);
