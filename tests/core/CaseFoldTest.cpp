/*
 * Checks that foldCase lowers letters of several scripts in UTF-8 text and leaves other bytes,
 * even invalid ones, as they are.
 */
#include "CaseFold.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    std::string text;
    std::string folded;

    friend void PrintTo(const Case &c, std::ostream *os) { *os << testing::PrintToString(c.text); }
};

class CaseFold : public testing::TestWithParam<Case>
{
};

TEST_P(CaseFold, FoldsEveryCasedScriptAndKeepsOtherBytes)
{
    EXPECT_EQ(foldCase(GetParam().text), GetParam().folded);
}

// The last case gives its length, because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(Cases, CaseFold,
                         testing::Values(Case{"ABC xyz 123", "abc xyz 123"},
                                         Case{"ЇЖАК ІЄҐ", "їжак ієґ"}, Case{"ԱՐԱՄ", "արամ"},
                                         Case{"ＡＢＣ", "ａｂｃ"},
                                         Case{"𐐀", "𐐨"}, // Deseret, outside the basic plane
                                         Case{"中文", "中文"}, Case{"\xFF\xC3", "\xFF\xC3"},
                                         Case{std::string("A\0B", 3), std::string("a\0b", 3)}));

TEST(CaseFold, FinalSigmaFoldsLikeTheOthers)
{
    // Both sides are folded, since the word-final sigma is a separate character from the ordinary
    // small one.
    EXPECT_EQ(foldCase("ΣΊΣΥΦΟΣ"), foldCase("σίσυφος"));
}

} // namespace
