/*
 * Checks displayWidth() against a table of UTF-8 texts, so that a text counts by the terminal
 * columns it fills, not by its bytes or code points.
 */
#include "DisplayWidth.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase
{
    const char *name;
    std::string text;
    std::size_t width;
    // Found by argument-dependent lookup, so a failure shows the case's name and not a dump of the
    // struct's bytes.
    friend void PrintTo(const WidthCase &c, std::ostream *os) { *os << c.name; }
};

class Width : public testing::TestWithParam<WidthCase>
{
};

TEST_P(Width, IsTheColumnsOfATerminal)
{
    EXPECT_EQ(displayWidth(GetParam().text), GetParam().width);
}

// Combining accents and zero-width spaces add nothing, wide characters add 2. The literals are
// split before "b" because a hex escape takes every hex digit after it: "\x8Bb" would be one
// escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Width,
    testing::Values(WidthCase{"Empty", "", 0}, WidthCase{"Ascii", "Fix the build", 13},
                    WidthCase{"Cyrillic", "Отчёт для клиента", 17},
                    WidthCase{"Ukrainian", "Підтримка ґанку", 15},
                    WidthCase{"CombiningAccent", "е\xCC\x81ж", 2}, WidthCase{"Han", "漢字", 4},
                    WidthCase{"Hangul", "한국어", 6}, WidthCase{"FullWidthLatin", "ＡＢ", 4},
                    WidthCase{"Emoji", "\xF0\x9F\x98\x80", 2},
                    WidthCase{"ZeroWidthSpace",
                              "a\xE2\x80\x8B"
                              "b",
                              2},
                    WidthCase{"SoftHyphenIsDrawn",
                              "a\xC2\xAD"
                              "b",
                              3},
                    WidthCase{"InvalidByteTakesOne",
                              "a\xFF"
                              "b",
                              3}),
    [](const testing::TestParamInfo<WidthCase> &info) { return std::string(info.param.name); });

} // namespace
