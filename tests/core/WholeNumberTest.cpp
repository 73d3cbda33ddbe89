/*
 * Checks parseWholeNumber, which turns text into an optional signed 32-bit number, first against a
 * table of short inputs and then against inputs of about ten million characters. Leading blanks, a
 * sign, leading zeros and the hexadecimal prefixes $, x and 0x are accepted, while anything left
 * over after the digits means no value.
 */
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case
{
    std::string text;
    std::optional<std::int32_t> expected;

    // GoogleTest finds this by argument-dependent lookup. The text comes out quoted and escaped,
    // so rows with a tab, a NUL or non-ASCII bytes stay readable.
    friend void PrintTo(const Case &c, std::ostream *os) { *os << testing::PrintToString(c.text); }
};

class WholeNumberTest : public testing::TestWithParam<Case>
{
};

TEST_P(WholeNumberTest, ReadsLeniently)
{
    EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// Decimal input must fit the signed range, but hexadecimal is taken as 32 bits: $FFFFFFFF is -1,
// while $100000000 needs a 33rd bit and gives no value. The lowest number is written -2147483647 -
// 1 because 2147483648 does not fit an int before the minus applies. The length 3 after "12\0"
// keeps the NUL in the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberTest,
    testing::Values(Case{"0", 0}, Case{"125", 125}, Case{"0005", 5}, Case{"+12", 12},
                    Case{"-90", -90}, Case{"   42", 42}, Case{"  -7", -7},
                    Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1},
                    Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
                    Case{"99999999999999999999", std::nullopt}, Case{"$10", 16}, Case{"x1f", 31},
                    Case{"X1F", 31}, Case{"0x10", 16}, Case{"0XfF", 255}, Case{"-$10", -16},
                    Case{"$FFFFFFFF", -1}, Case{"$7FFFFFFF", 2147483647},
                    Case{"$80000000", -2147483647 - 1}, Case{"$00000000010", 16},
                    Case{"$100000000", std::nullopt}, Case{"$", std::nullopt},
                    Case{"0x", std::nullopt}, Case{"$G1", std::nullopt}, Case{"", std::nullopt},
                    Case{" ", std::nullopt}, Case{"+", std::nullopt}, Case{"-", std::nullopt},
                    Case{"- 5", std::nullopt}, Case{"12 ", std::nullopt}, Case{"12a", std::nullopt},
                    Case{"abc", std::nullopt}, Case{"1.5", std::nullopt},
                    Case{"1,000", std::nullopt}, Case{"\t12", std::nullopt},
                    Case{"++1", std::nullopt}, Case{"0x-1", std::nullopt},
                    Case{std::string("12\0", 3), std::nullopt}, Case{"\xD9\xA1", std::nullopt}));

TEST(WholeNumberHugeInput, EndsWithoutNumber)
{
    EXPECT_EQ(parseWholeNumber(std::string(10'000'000, '9')), std::nullopt);
    // Length alone must not count as overflow: the zeros before the 1 add nothing to the value.
    EXPECT_EQ(parseWholeNumber("$" + std::string(10'000'000, '0') + "1"), 1);
    EXPECT_EQ(parseWholeNumber(std::string(10'000'000, ' ')), std::nullopt);
}

} // namespace
