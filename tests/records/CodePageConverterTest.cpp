/*
 * Checks conversion between a code page and UTF-8 in both directions, including what replaces text
 * that has no counterpart. Unreadable bytes become U+FFFD in UTF-8, and characters the code page
 * lacks become a question mark.
 */
#include "CodePageConverter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CodePageConverter, Cp1251ToAndFromUtf8)
{
    const CodePageConverter cp1251("CP1251");
    EXPECT_FALSE(cp1251.isUtf8());
    EXPECT_EQ(cp1251.toUtf8(CodePageText("\xD0\xE0\xE1\xEE\xF2\xE0 @ 5")), "Работа @ 5");
    EXPECT_EQ(cp1251.fromUtf8("Работа @ 5").bytes(), "\xD0\xE0\xE1\xEE\xF2\xE0 @ 5");
    EXPECT_EQ(cp1251.toUtf8(CodePageText("\xB3\xB2\xBF\xAF\xBA\xAA")), "іІїЇєЄ");
    EXPECT_EQ(cp1251.fromUtf8("a中b").bytes(), "a?b");
    EXPECT_EQ(cp1251.toUtf8(CodePageText("\x98")),
              "\xEF\xBF\xBD"); // the one byte CP1251 leaves undefined
}

TEST(CodePageConverter, Utf8KeepsValidTextAndReplacesInvalidBytes)
{
    const CodePageConverter utf8("UTF-8");
    EXPECT_TRUE(utf8.isUtf8());
    EXPECT_EQ(utf8.toUtf8(CodePageText("Работа 中 😀")), "Работа 中 😀");
    // The literal is split because a hex escape would otherwise take the b as another digit.
    EXPECT_EQ(utf8.toUtf8(CodePageText("a\xFF"
                                       "b")),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(utf8.toUtf8(CodePageText("\xC3")), "\xEF\xBF\xBD"); // cut sequence
    // Each of the three bytes is replaced on its own, not the sequence as a whole.
    EXPECT_EQ(utf8.toUtf8(CodePageText("\xED\xA0\x80")),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");                            // a surrogate
    EXPECT_EQ(utf8.toUtf8(CodePageText("\xC0\x80")), "\xEF\xBF\xBD\xEF\xBF\xBD"); // overlong
    EXPECT_EQ(utf8.toUtf8(CodePageText(std::string("a\0b", 3))), std::string("a\0b", 3));
    EXPECT_TRUE(CodePageConverter("utf8").isUtf8());
}

TEST(CodePageConverter, LocaleWithoutCodePageCountsAsUtf8)
{
    const char *saved = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string restore = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(CodePageConverter::system().isUtf8());
    if (saved)
        setenv("LC_ALL", restore.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
