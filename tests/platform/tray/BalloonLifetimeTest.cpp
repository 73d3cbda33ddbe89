/*
 * Checks that balloons share one deadline, which each newer balloon moves.
 */
#include "BalloonLifetime.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

BalloonLifetime::TimePoint at(std::chrono::milliseconds ms)
{
    return BalloonLifetime::TimePoint(ms);
}

TEST(BalloonLifetime, AllGoFiveSecondsAfterTheLatest)
{
    BalloonLifetime life;
    EXPECT_FALSE(life.removeAt());
    life.shown(at(0ms));
    life.shown(at(3000ms));
    EXPECT_FALSE(life.due(at(4999ms)));
    EXPECT_FALSE(life.due(at(7999ms)));
    // The balloon shown at 3000 ms sets the deadline to 8000 ms for both.
    EXPECT_TRUE(life.due(at(8000ms)));
    life.removed();
    EXPECT_FALSE(life.due(at(9000ms)));
}

} // namespace
