#include "CodePageConverter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// Task names as the user's ANSI code page holds them, each with its known bytes.
TEST(CodePageConverter, AnsiCodePagesHoldTheirOwnLettersExactly)
{
    const struct
    {
        const char *codePage;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"CP1251", "Звіт для Ївги", "\xC7\xE2\xB3\xF2 \xE4\xEB\xFF \xAF\xE2\xE3\xE8"},
        {"CP1251", "Отчёт за квартал",
         "\xCE\xF2\xF7\xB8\xF2 \xE7\xE0 \xEA\xE2\xE0\xF0\xF2\xE0\xEB"},
        {"CP1251", "Ґанок @ 3600", "\xA5\xE0\xED\xEE\xEA @ 3600"},
        {"CP1251", "Счёт №7 — €",
         "\xD1\xF7\xB8\xF2 \xB9"
         "7 \x97 \x88"},
        {"CP1252", "Café Müller", "Caf\xE9 M\xFCller"},
        {"CP1252", "Ærøskøbing Straße @ 60",
         "\xC6r\xF8sk\xF8"
         "bing Stra\xDF"
         "e @ 60"},
        {"CP1252", "€ „Über“ – ÿ",
         "\x80 \x84\xDC"
         "ber\x93 \x96 \xFF"},
        {"cp1252", "plain ASCII = ; @ 5", "plain ASCII = ; @ 5"},
    };
    for (const auto &c : cases) {
        const CodePageConverter converter(c.codePage);
        EXPECT_FALSE(converter.isUtf8()) << c.codePage;
        EXPECT_EQ(converter.fromUtf8(c.utf8).bytes(), c.bytes) << c.codePage << " " << c.utf8;
        EXPECT_EQ(converter.toUtf8(CodePageText(c.bytes)), c.utf8) << c.codePage << " " << c.utf8;
    }
}

// What a code page cannot hold becomes "?", one for each character, never a
// look-alike letter; bytes it leaves undefined read as U+FFFD.
TEST(CodePageConverter, WhatACodePageCannotHoldOrReadIsMarked)
{
    const struct
    {
        const char *codePage;
        std::string utf8;
        std::string bytes;
    } toCodePage[] = {
        {"CP1252", "Звіт для Ївги", "???? ??? ????"},
        {"CP1252", "Отчёт за квартал", "????? ?? ???????"},
        {"CP1252", "Fix 中😀 @ 5", "Fix ?? @ 5"},
        {"CP1251", "Café Müller", "Caf? M?ller"},
        {"CP1251", "Łódź", "??d?"},
        {"CP1252", "Łódź",
         "?\xF3"
         "d?"},
    };
    for (const auto &c : toCodePage)
        EXPECT_EQ(CodePageConverter(c.codePage).fromUtf8(c.utf8).bytes(), c.bytes)
            << c.codePage << " " << c.utf8;

    const std::string replacement = "\xEF\xBF\xBD";
    const struct
    {
        const char *codePage;
        std::string bytes;
        std::string utf8;
    } fromCodePage[] = {
        {"CP1251", "\x98", replacement},
        {"CP1251", "\xC7\x98\xE2", "З" + replacement + "в"},
        {"CP1252",
         "a\x81"
         "b\x8D"
         "c\x8F"
         "d\x90"
         "e\x9D",
         "a" + replacement + "b" + replacement + "c" + replacement + "d" + replacement + "e" +
             replacement},
    };
    for (const auto &c : fromCodePage)
        EXPECT_EQ(CodePageConverter(c.codePage).toUtf8(CodePageText(c.bytes)), c.utf8)
            << c.codePage;
    // Invalid UTF-8 handed in is marked before it is converted.
    EXPECT_EQ(CodePageConverter("CP1251").fromUtf8("\xD0\x97\xFF").bytes(), "\xC7?");
}

TEST(CodePageConverter, Utf8KeepsValidTextAndReplacesInvalidBytes)
{
    const CodePageConverter utf8("UTF-8");
    EXPECT_TRUE(utf8.isUtf8());
    EXPECT_EQ(utf8.toUtf8(CodePageText("Работа 中 😀")), "Работа 中 😀");
    EXPECT_EQ(utf8.toUtf8(CodePageText("a\xFF"
                                       "b")),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(utf8.toUtf8(CodePageText("\xC3")), "\xEF\xBF\xBD"); // cut sequence
    EXPECT_EQ(utf8.toUtf8(CodePageText("\xED\xA0\x80")),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");                            // a surrogate
    EXPECT_EQ(utf8.toUtf8(CodePageText("\xC0\x80")), "\xEF\xBF\xBD\xEF\xBF\xBD"); // overlong
    EXPECT_EQ(utf8.toUtf8(CodePageText(std::string("a\0b", 3))), std::string("a\0b", 3));
    EXPECT_TRUE(CodePageConverter("utf8").isUtf8());
}

// A text to keep is kept exactly, or refused with the characters the code
// page cannot hold, each once and in their order.
TEST(CodePageConverter, KeepHoldsTheWholeTextOrNamesWhatItCannot)
{
    const struct
    {
        const char *codePage;
        std::string utf8;
        std::optional<std::string> bytes;
        std::vector<std::string> notHeld;
    } cases[] = {
        {"CP1252", "Звіт їжак", std::nullopt, {"З", "в", "і", "т", "ї", "ж", "а", "к"}},
        {"CP1252", "План", std::nullopt, {"П", "л", "а", "н"}},
        {"CP1252", "Fix 中 and 中 again 😀", std::nullopt, {"中", "😀"}},
        {"CP1252", "Café Müller", "Caf\xE9 M\xFCller", {}},
        {"CP1251", "任务", std::nullopt, {"任", "务"}},
        {"CP1251", "Звіт для Ївги @ 5", "\xC7\xE2\xB3\xF2 \xE4\xEB\xFF \xAF\xE2\xE3\xE8 @ 5", {}},
        {"CP1251", "Café Звіт", std::nullopt, {"é"}},
        // Held, but "Ві" in CP1251 is C2 B3, which reads as UTF-8 "³": kept in UTF-8.
        {"CP1251", "Ві", "Ві", {}},
        {"UTF-8", "任务 Звіт", "任务 Звіт", {}},
        {"CP1252", "plain", "plain", {}},
    };
    for (const auto &c : cases) {
        const CodePageConverter converter(c.codePage);
        const CodePageConverter::Kept kept = converter.keep(c.utf8);
        ASSERT_EQ(kept.text.has_value(), c.bytes.has_value()) << c.codePage << " " << c.utf8;
        if (kept.text) {
            EXPECT_EQ(kept.text->bytes(), *c.bytes) << c.codePage << " " << c.utf8;
            EXPECT_EQ(converter.toUtf8(*kept.text), c.utf8) << c.codePage << " " << c.utf8;
        }
        EXPECT_EQ(kept.notHeld, c.notHeld) << c.codePage << " " << c.utf8;
    }
}

// A line written on a system of another code page is read as that system
// wrote it; a line of the user's own code page is not.
TEST(CodePageConverter, ForeignLinesAreReadInTheCodePageTheyWereWrittenIn)
{
    const struct
    {
        const char *codePage;
        std::string bytes;
        std::optional<std::string> utf8;
        const char *readAs;
    } cases[] = {
        // UTF-8 lines under an 8-bit code page.
        {"CP1251", "Звіт для клієнта @ 60", "Звіт для клієнта @ 60", "UTF-8"},
        {"CP1252", "Café @ 5", "Café @ 5", "UTF-8"},
        {"CP1252", "Звіт", "Звіт", "UTF-8"},
        // The code page's own lines, and plain ASCII, are not foreign.
        {"CP1251", "\xC7\xE2\xB3\xF2 @ 60", std::nullopt, ""},
        {"CP1252", "Caf\xE9 @ 5", std::nullopt, ""},
        {"CP1251", "Fix @ 60", std::nullopt, ""},
        // Windows-1251 lines under UTF-8, when they read as Cyrillic words.
        {"UTF-8", "\xC7\xE2\xB3\xF2 \xE4\xEB\xFF \xEA\xEB\xB3\xBA\xED\xF2\xE0 @ 60",
         "Звіт для клієнта @ 60", "CP1251"},
        {"UTF-8", "\xAB\xCF\xEB\xE0\xED\xBB \x97 Fix 2", "«План» — Fix 2", "CP1251"},
        {"UTF-8", "Звіт", std::nullopt, ""},
        // Latin letters of another code page would make Cyrillic ones among
        // Latin ones ("Cafй"), and some bytes are no Cyrillic text at all.
        {"UTF-8", "Caf\xE9 M\xFCller", std::nullopt, ""},
        {"UTF-8", "\xFF\xFE\x98", std::nullopt, ""},
        {"UTF-8", "\xC7\xE2\xB3\xF2\x99", std::nullopt, ""},
        {"UTF-8", "Fix", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        const auto foreign = CodePageConverter(c.codePage).foreignReading(CodePageText(c.bytes));
        ASSERT_EQ(foreign.has_value(), c.utf8.has_value()) << c.codePage << " " << c.bytes;
        if (foreign) {
            EXPECT_EQ(foreign->utf8, *c.utf8) << c.codePage;
            EXPECT_EQ(foreign->codePage, c.readAs) << c.codePage;
        }
    }
}

// Under an 8-bit code page a line in UTF-8 reads as its letters, wherever it
// is shown or logged.
TEST(CodePageConverter, Utf8LinesReadAsUtf8UnderAnEightBitCodePage)
{
    EXPECT_EQ(CodePageConverter("CP1252").toUtf8(CodePageText("Звіт @ 60")), "Звіт @ 60");
    EXPECT_EQ(CodePageConverter("CP1251").toUtf8(CodePageText("Звіт    RESET")), "Звіт    RESET");
    EXPECT_EQ(CodePageConverter("CP1251").toUtf8(CodePageText("\xC7\xE2\xB3\xF2")), "Звіт");
}

} // namespace
