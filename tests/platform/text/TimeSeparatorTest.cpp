/*
 * Runs timeSeparatorOf over a table of strftime-style formats and compares the separator it finds.
 * Text before the hours or after the minutes must not count: "kl. %H.%M %z" gives ".". Where no
 * separator can be taken the answer is a colon, as for "%H%M%S", or for "%%H.%M", whose "%%" is a
 * literal percent sign and leaves no hour field.
 */
#include "TimeSeparator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FormatCase
{
    const char *format;
    const char *separator;
};

// Must stay in the namespace of FormatCase, where GoogleTest finds it by argument type.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << '"' << c.format << "\" gives \"" << c.separator << '"';
}

class TimeFormatSeparator : public testing::TestWithParam<FormatCase>
{
};

TEST_P(TimeFormatSeparator, IsTheTextBetweenHoursAndMinutes)
{
    EXPECT_EQ(timeSeparatorOf(GetParam().format), GetParam().separator) << GetParam().format;
}

// Time formats as the C library's locales give them.
INSTANTIATE_TEST_SUITE_P(
    Locales, TimeFormatSeparator,
    testing::Values(FormatCase{"%H:%M:%S", ":"}, FormatCase{"%T", ":"}, FormatCase{"%R", ":"},
                    FormatCase{"%r", ":"}, FormatCase{"%H.%M.%S", "."},
                    FormatCase{"%I.%M.%S %p", "."}, FormatCase{"kl. %H.%M %z", "."},
                    FormatCase{"%l:%M:%S %p", ":"}, FormatCase{"%Z %I:%M:%S %p", ":"},
                    FormatCase{"%OH:%OM:%OS", ":"}, FormatCase{"%-H.%M", "."},
                    FormatCase{"%Hh%M", "h"},
                    // Unit words after each field are no separator.
                    FormatCase{"%H时%M分%S秒", ":"}, FormatCase{"%H시 %M분 %S초", ":"},
                    // Nothing to take a separator from.
                    FormatCase{"", ":"}, FormatCase{"%H%M%S", ":"}, FormatCase{"%p", ":"},
                    FormatCase{"%H", ":"}, FormatCase{"%", ":"}, FormatCase{"%%H.%M", ":"}));

} // namespace
