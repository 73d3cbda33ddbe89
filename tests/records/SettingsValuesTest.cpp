/*
 * Checks how setting texts become booleans, whole numbers and spin values, and how booleans and
 * spin values are written back. The readers return an empty optional for text they cannot use,
 * which differs from a valid false or 0. A spin value is stored as twenty hexadecimal digits, the
 * ten bytes of an 80-bit extended number with the lowest byte first, and is read back as a double.
 */
#include "SettingsValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace SettingsValues;

TEST(SettingsValues, Booleans)
{
    // Words match whole and in either case, with no trimming, so "yes " is refused. A whole number
    // is true unless it is 0, and $ marks hexadecimal. Empty text is false, not unknown.
    const struct
    {
        const char *text;
        std::optional<bool> value;
    } cases[] = {{"TRUE", true},
                 {"true", true},
                 {"Yes", true},
                 {"y", true},
                 {"1", true},
                 {"7", true},
                 {"-1", true},
                 {"$10", true},
                 {"FALSE", false},
                 {"no", false},
                 {"N", false},
                 {"0", false},
                 {"", false},
                 {"maybe", std::nullopt},
                 {"TRUEX", std::nullopt},
                 {"1.0", std::nullopt},
                 {"yes ", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(readBoolean(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(writeBoolean(true), "TRUE");
    EXPECT_EQ(writeBoolean(false), "FALSE");
}

TEST(SettingsValues, WholeNumbers)
{
    EXPECT_EQ(readWholeNumber("0"), 0);
    EXPECT_EQ(readWholeNumber(""), 0);
    EXPECT_EQ(readWholeNumber("-1"), -1);
    EXPECT_EQ(readWholeNumber("$2"), 2);
    EXPECT_EQ(readWholeNumber("abc"), std::nullopt);
    EXPECT_EQ(readWholeNumber("1.5"), std::nullopt);
}

TEST(SettingsValues, SpinImagesOfWholeNumbers)
{
    // For 120 the last two bytes give 4005 hexadecimal, 16389; less the bias of 16383 that is 6.
    // The byte F0 before them stands for 1.875, and 1.875 times 64 is 120. The sign is the top bit
    // of the last byte, so -120 ends in C0 instead of 40.
    const struct
    {
        std::int32_t value;
        const char *image;
    } cases[] = {{120, "00000000000000F00540"},  {180, "00000000000000B40640"},
                 {10, "00000000000000A00240"},   {1000, "00000000000000FA0840"},
                 {300, "00000000000000960740"},  {5, "00000000000000A00140"},
                 {2000, "00000000000000FA0940"}, {1, "0000000000000080FF3F"},
                 {0, "00000000000000000000"},    {-120, "00000000000000F005C0"}};
    for (const auto &c : cases) {
        EXPECT_EQ(writeSpinValue(c.value), c.image) << c.value;
        EXPECT_EQ(readSpinValue(c.image), double(c.value)) << c.image;
    }
}

TEST(SettingsValues, SpinValueReadingRules)
{
    // Length is judged before the decimal reading: "300" is refused although it is a number, while
    // the decimal cases that pass are padded to at least twenty characters. Comma and point both
    // serve as decimal sign.
    const struct
    {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"00000000000000f00540", 120.0},   // lower case
        {"0000000000000F00540", 120.0},    // odd length: a 0 before it
        {"00000000000000F00540XY", 120.0}, // characters after the twentieth
        {"300", std::nullopt},             // short: fewer than ten bytes
        {"5000", std::nullopt},
        {"", std::nullopt},
        {"00000000000000F005", std::nullopt}, // 18 characters: nine bytes
        {"1000.000000000000000", 1000.0},     // not hexadecimal: a decimal number
        {"300,5000000000000000", 300.5},
        {"+250.00000000000000000", 250.0},
        {"ZZZZZZZZZZZZZZZZZZZZ", std::nullopt}, // neither
    };
    for (const auto &c : cases)
        EXPECT_EQ(readSpinValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsValues, EveryImageReadsToADefinedNumber)
{
    EXPECT_EQ(readSpinValue("00000000000000000000"), 0.0);
    EXPECT_EQ(readSpinValue("00000000000000000080"), 0.0); // negative zero
    // Negative zero compares equal to 0.0, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(*readSpinValue("00000000000000000080")));
    EXPECT_EQ(readSpinValue("01000000000000000000"), 0.0); // a denormal, far below any double
    EXPECT_EQ(readSpinValue("0000000000000080FF7F"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readSpinValue("0000000000000080FFFF"), -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ could not test it.
    EXPECT_TRUE(std::isnan(*readSpinValue("0000000000000040FF7F")));
    // The exponent here is 16383, while a double ends below 2 to the power 1024, so the value
    // becomes infinity.
    EXPECT_EQ(readSpinValue("0000000000000080FE7F"),
              std::numeric_limits<double>::infinity()); // huge
    EXPECT_EQ(readSpinValue("FFFFFFFFFFFFFFFFFE7F"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readSpinValue("00000000000000F00000"), 0.0);  // tiny
    // 70 hexadecimal lacks the top bit that normal numbers carry. It counts as 0.875, and 0.875
    // times 64 is 56.
    EXPECT_EQ(readSpinValue("00000000000000700540"), 56.0); // no integer bit: read by value
}

} // namespace
