/*
 * Checks that the user's time separator is a colon under the C locale.
 */
#include "TimeSeparator.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(UserTimeSeparator, IsColonInThePlainCLocale)
{
    ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
    EXPECT_EQ(userTimeSeparator(), ":");
    unsetenv("LC_ALL");
}

} // namespace
