#include "CodePageConverter.h"

#include <string>
#include <string_view>
#include <windows.h>

namespace {

UINT codePageNumber(const std::string &name)
{
    // Names are "CP" and the number, as system() gives them.
    if (name.size() > 2 && (name[0] == 'C' || name[0] == 'c') && (name[1] == 'P' || name[1] == 'p'))
        return static_cast<UINT>(std::stoul(name.substr(2)));
    return CP_ACP;
}

std::wstring toWide(UINT codePage, std::string_view text)
{
    if (text.empty())
        return {};
    const int n =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    // The system's tables pass a byte that the code page leaves undefined
    // through as the C1 control of the same number (0x98 of Windows-1251 as
    // U+0098); no ANSI code page gives those controls a byte of their own.
    if (codePage != CP_UTF8) {
        for (wchar_t &c : wide) {
            if (c >= 0x80 && c <= 0x9F)
                c = 0xFFFD;
        }
    }
    return wide;
}

std::string toUtf8Bytes(const std::wstring &wide)
{
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                        nullptr, nullptr);
    return text;
}

// The bytes of UTF-16 text in the code page; usedDefault tells whether a
// character had none. No "best fit": a look-alike letter ("e" for "é") would
// change the user's text without a sign.
std::string toCodePageBytes(UINT codePage, std::wstring_view wide, BOOL &usedDefault)
{
    usedDefault = FALSE;
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        text.data(), n, "?", &usedDefault);
    return text;
}

// Text the code page cannot hold whole is converted a character at a time,
// so that one "?" stands for a character outside the basic plane too, not
// one for each half of its surrogate pair.
std::string fromWide(UINT codePage, const std::wstring &wide)
{
    BOOL usedDefault = FALSE;
    std::string text = toCodePageBytes(codePage, wide, usedDefault);
    if (!usedDefault)
        return text;
    text.clear();
    const std::wstring_view rest(wide);
    for (std::size_t i = 0; i < rest.size();) {
        const std::size_t length =
            IS_HIGH_SURROGATE(rest[i]) && i + 1 < rest.size() && IS_LOW_SURROGATE(rest[i + 1]) ? 2
                                                                                               : 1;
        const std::string bytes = toCodePageBytes(codePage, rest.substr(i, length), usedDefault);
        text += usedDefault ? std::string("?") : bytes;
        i += length;
    }
    return text;
}

} // namespace

CodePageConverter CodePageConverter::system()
{
    const UINT acp = GetACP();
    return CodePageConverter(acp == CP_UTF8 ? std::string("UTF-8") : "CP" + std::to_string(acp));
}

std::string CodePageConverter::decode(std::string_view bytes) const
{
    return toUtf8Bytes(toWide(codePageNumber(m_codePage), bytes));
}

std::string CodePageConverter::encode(std::string_view validUtf8) const
{
    return fromWide(codePageNumber(m_codePage), toWide(CP_UTF8, validUtf8));
}
