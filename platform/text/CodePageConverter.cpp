#include "CodePageConverter.h"

#include "Utf8.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

bool namesUtf8(std::string_view name)
{
    std::string lower;
    for (char c : name) {
        if (c != '-' && c != '_')
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower == "utf8";
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The characters of valid UTF-8, each as its own bytes.
std::vector<std::string_view> charactersOf(std::string_view utf8)
{
    std::vector<std::string_view> characters;
    while (!utf8.empty()) {
        char32_t c;
        const std::size_t n = std::max<std::size_t>(decodeUtf8(utf8, c), 1);
        characters.push_back(utf8.substr(0, n));
        utf8.remove_prefix(n);
    }
    return characters;
}

// A byte that is no UTF-8 stands for itself.
char32_t codePointOf(std::string_view character)
{
    char32_t c;
    return decodeUtf8(character, c) ? c : static_cast<unsigned char>(character[0]);
}

// The letters of Windows-1251: Russian, Ukrainian, Belarusian, Serbian, Macedonian.
bool isCyrillicLetter(char32_t c)
{
    return (c >= 0x0400 && c <= 0x045F) || c == 0x0490 || c == 0x0491;
}

bool isLatinLetter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether text read in Windows-1251 makes Cyrillic words: every character
// beyond ASCII a Cyrillic letter or the punctuation that goes with them, and
// no Cyrillic letter within a Latin word. Text of another 8-bit code page
// read so ("Café" as "Cafй") gives Cyrillic letters among Latin ones or
// signs no Cyrillic text uses.
bool readsAsCyrillicWords(std::string_view utf8)
{
    constexpr char32_t Punctuation[] = {0x00A0, 0x00AB, 0x00BB, 0x2013, 0x2014,
                                        0x2019, 0x201C, 0x201D, 0x201E, 0x2116};
    std::vector<char32_t> codePoints;
    for (const std::string_view character : charactersOf(utf8))
        codePoints.push_back(codePointOf(character));
    bool cyrillic = false;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c < 0x80)
            continue;
        if (isCyrillicLetter(c)) {
            cyrillic = true;
            if ((i > 0 && isLatinLetter(codePoints[i - 1])) ||
                (i + 1 < codePoints.size() && isLatinLetter(codePoints[i + 1])))
                return false;
        } else if (std::find(std::begin(Punctuation), std::end(Punctuation), c) ==
                   std::end(Punctuation)) {
            return false;
        }
    }
    return cyrillic;
}

} // namespace

std::string sanitizedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c;
        const std::size_t n = decodeUtf8(text, c);
        if (n == 0) {
            out += ReplacementCharacter;
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
        }
    }
    return out;
}

CodePageConverter::CodePageConverter(std::string codePage)
    : m_codePage(std::move(codePage)), m_isUtf8(namesUtf8(m_codePage))
{
}

std::string CodePageConverter::toUtf8(const CodePageText &text) const
{
    const std::string &bytes = text.bytes();
    if (m_isUtf8)
        return sanitizedUtf8(bytes);
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return bytes;
    return decode(bytes);
}

CodePageText CodePageConverter::fromUtf8(std::string_view utf8) const
{
    if (m_isUtf8)
        return CodePageText(sanitizedUtf8(utf8));
    return CodePageText(encode(sanitizedUtf8(utf8)));
}

CodePageConverter::Kept CodePageConverter::keep(std::string_view utf8) const
{
    const std::string text = sanitizedUtf8(utf8);
    if (m_isUtf8)
        return {CodePageText(text), {}};
    CodePageText bytes(encode(text));
    if (toUtf8(bytes) == text)
        return {std::move(bytes), {}};
    Kept kept;
    for (const std::string_view character : charactersOf(text)) {
        const std::string one(character);
        if (decode(encode(one)) != one &&
            std::find(kept.notHeld.begin(), kept.notHeld.end(), one) == kept.notHeld.end())
            kept.notHeld.push_back(one);
    }
    // Held, but its bytes in the code page would read as UTF-8 of other
    // letters: kept in UTF-8, which reads back as itself.
    if (kept.notHeld.empty())
        kept.text = CodePageText(text);
    return kept;
}

std::optional<CodePageConverter::ForeignText>
CodePageConverter::foreignReading(const CodePageText &text) const
{
    const std::string &bytes = text.bytes();
    if (!m_isUtf8) {
        if (!isAscii(bytes) && isValidUtf8(bytes))
            return ForeignText{bytes, "UTF-8"};
        return std::nullopt;
    }
    if (isValidUtf8(bytes))
        return std::nullopt;
    const std::string cyrillic = CodePageConverter("CP1251").toUtf8(text);
    if (!readsAsCyrillicWords(cyrillic))
        return std::nullopt;
    return ForeignText{cyrillic, "CP1251"};
}
