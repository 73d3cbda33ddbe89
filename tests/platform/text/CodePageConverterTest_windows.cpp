#include "CodePageConverter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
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

// Typed names and the lines of a moved file under the ANSI code page of the
// locale the test runs in; where a run names the code page it expects
// (HOURWICK_TEST_ACP), the locale must give that one.
TEST(CodePageConverterOnWindows, TheAnsiCodePageKeepsItsLettersAndRefusesOthers)
{
    const UINT acp = GetACP();
    if (const char *expected = std::getenv("HOURWICK_TEST_ACP")) {
        ASSERT_EQ(std::to_string(acp), expected);
    }
    const CodePageConverter system = CodePageConverter::system();
    if (acp == 1252) {
        EXPECT_EQ(system.name(), "CP1252");
        const CodePageConverter::Kept cyrillic = system.keep("Звіт їжак");
        EXPECT_FALSE(cyrillic.text);
        EXPECT_EQ(cyrillic.notHeld,
                  (std::vector<std::string>{"З", "в", "і", "т", "ї", "ж", "а", "к"}));
        const CodePageConverter::Kept latin = system.keep("Café");
        ASSERT_TRUE(latin.text);
        EXPECT_EQ(latin.text->bytes(), "Caf\xE9");
        // A Cyrillic line of a UTF-8 file stays in UTF-8 and reads as itself.
        EXPECT_EQ(system.toUtf8(CodePageText("Звіт @ 60")), "Звіт @ 60");
    } else if (acp == 1251) {
        EXPECT_EQ(system.name(), "CP1251");
        EXPECT_EQ(system.keep("任务").notHeld, (std::vector<std::string>{"任", "务"}));
        const auto foreign = system.foreignReading(CodePageText("Звіт для клієнта @ 60"));
        ASSERT_TRUE(foreign);
        const CodePageConverter::Kept kept = system.keep(foreign->utf8);
        ASSERT_TRUE(kept.text);
        EXPECT_EQ(kept.text->bytes(),
                  "\xC7\xE2\xB3\xF2 \xE4\xEB\xFF \xEA\xEB\xB3\xBA\xED\xF2\xE0 @ 60");
    } else {
        GTEST_SKIP() << "no cases for the ANSI code page " << acp;
    }
}

} // namespace
