/*
 * Brackets the idle time between two tick readings: with 4990 ms before and 5010 ms after, 4 or 5
 * seconds are both right.
 */
#include "LastInputIdleSource.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(LastInputIdleSource, IsTheTimeSinceTheLastInputInWholeSeconds)
{
    LASTINPUTINFO last{};
    // GetLastInputInfo requires the structure's size to be set beforehand.
    last.cbSize = sizeof last;
    ASSERT_TRUE(GetLastInputInfo(&last));
    // Unsigned arithmetic on the 32-bit tick count, as across its wrap.
    const DWORD before = GetTickCount() - last.dwTime;
    const std::uint32_t idle = LastInputIdleSource().idleSeconds();
    const DWORD after = GetTickCount() - last.dwTime;

    LASTINPUTINFO again{};
    again.cbSize = sizeof again;
    ASSERT_TRUE(GetLastInputInfo(&again));
    // New input would reset the idle time and make the bounds meaningless.
    ASSERT_EQ(again.dwTime, last.dwTime) << "input came while the test ran";
    EXPECT_GE(idle, before / 1000);
    EXPECT_LE(idle, after / 1000);
}

} // namespace
