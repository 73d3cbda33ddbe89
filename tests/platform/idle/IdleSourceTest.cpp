/*
 * Idle time is the unsigned 32-bit difference of two millisecond tick counts, cut to whole
 * seconds, which keeps it right across the wrap.
 */
#include "IdleSource.h"

#include <gtest/gtest.h>

namespace {

TEST(IdleSeconds, FromTickCountsAcrossTheWrap)
{
    EXPECT_EQ(idleSecondsFromTicks(5000, 5000), 0u);
    EXPECT_EQ(idleSecondsFromTicks(125999, 5000), 120u);
    EXPECT_EQ(idleSecondsFromTicks(126000, 5000), 121u);
    EXPECT_EQ(idleSecondsFromTicks(1000, 0xFFFFFC18u), 2u); // 1000 ms before and after the wrap
    EXPECT_EQ(idleSecondsFromTicks(0, 0xFFFFFFFFu), 0u);
    EXPECT_EQ(idleSecondsFromTicks(0xFFFFFFFFu, 0), 4294967u);
}

} // namespace
