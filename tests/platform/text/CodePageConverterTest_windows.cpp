#include "CodePageConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace {

// Every byte as the system itself reads it in the ANSI code page.
std::string systemUtf8Of(unsigned char byte)
{
    const char in = static_cast<char>(byte);
    wchar_t wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &in, 1, &wide, 1) != 1)
        return "(none)";
    char out[4] = {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, &wide, 1, out, sizeof out, nullptr, nullptr);
    return std::string(out, static_cast<std::size_t>(n));
}

TEST(CodePageConverterOnWindows, SystemIsTheAnsiCodePage)
{
    const UINT acp = GetACP();
    const CodePageConverter system = CodePageConverter::system();
    ASSERT_EQ(system.isUtf8(), acp == CP_UTF8) << "GetACP() " << acp;
    if (acp == CP_UTF8)
        return;
    // Its letters are those of the code page by that number, and the
    // system's own reading of the code page's bytes, where it defines them.
    const CodePageConverter named("CP" + std::to_string(acp));
    int differsFromAnother = 0;
    const CodePageConverter other(acp == 1251 ? "CP1252" : "CP1251");
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const CodePageText text(std::string(1, static_cast<char>(byte)));
        const std::string utf8 = system.toUtf8(text);
        EXPECT_EQ(utf8, named.toUtf8(text)) << "byte " << byte;
        if (utf8 != "\xEF\xBF\xBD") {
            EXPECT_EQ(utf8, systemUtf8Of(static_cast<unsigned char>(byte))) << "byte " << byte;
        }
        differsFromAnother += utf8 != other.toUtf8(text);
    }
    EXPECT_GT(differsFromAnother, 0);
    if (acp == 1252) {
        EXPECT_EQ(system.fromUtf8("Café € Звіт").bytes(), "Caf\xE9 \x80 ????");
    }
}

} // namespace
