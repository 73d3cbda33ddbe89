/*
 * Converts between the code page and UTF-8 by way of UTF-16, the form the Windows calls work with.
 * When the code page is itself UTF-8, both directions only pass the text through sanitizedUtf8().
 */
#include "CodePageConverter.h"

#include <string>
#include <windows.h>

namespace {

// "CP1251" gives 1251; a name without the prefix means the system's ANSI code page.
UINT codePageNumber(const std::string &name)
{
    // Names are "CP" and the number, as system() gives them.
    if (name.size() > 2 && (name[0] == 'C' || name[0] == 'c') && (name[1] == 'P' || name[1] == 'p'))
        return static_cast<UINT>(std::stoul(name.substr(2)));
    return CP_ACP;
}

std::wstring toWide(UINT codePage, std::string_view text)
{
    // Windows treats a length of 0 as an error, so empty text is answered here.
    if (text.empty())
        return {};
    // The first call only measures and the second fills; with the length given, no terminating
    // null is counted.
    const int n =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string fromWide(UINT codePage, const std::wstring &wide)
{
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                        nullptr, nullptr);
    return text;
}

} // namespace

CodePageConverter CodePageConverter::system()
{
    const UINT acp = GetACP();
    return CodePageConverter(acp == CP_UTF8 ? std::string("UTF-8") : "CP" + std::to_string(acp));
}

std::string CodePageConverter::toUtf8(const CodePageText &text) const
{
    if (m_isUtf8)
        return sanitizedUtf8(text.bytes());
    return fromWide(CP_UTF8, toWide(codePageNumber(m_codePage), text.bytes()));
}

CodePageText CodePageConverter::fromUtf8(std::string_view utf8) const
{
    if (m_isUtf8)
        return CodePageText(sanitizedUtf8(utf8));
    // Windows puts a similar or default character for one the code page lacks, so text may not
    // survive the round trip.
    return CodePageText(fromWide(codePageNumber(m_codePage), toWide(CP_UTF8, sanitizedUtf8(utf8))));
}
