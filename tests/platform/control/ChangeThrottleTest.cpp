#include "ChangeThrottle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Changes at the given milliseconds, and changes announced along with others
// at once; the owner's timer fires at every due time. The result: when an
// announcement was made.
std::vector<int> announcements(const std::vector<int> &changes, const std::vector<int> &along)
{
    ChangeThrottle throttle(1000ms);
    const auto at = [](int ms) {
        return ChangeThrottle::Clock::time_point(std::chrono::milliseconds(ms));
    };
    std::vector<int> announced;
    std::size_t next = 0;
    std::size_t nextAlong = 0;
    for (int t = 0; t <= 10000; ++t) {
        for (; next < changes.size() && changes[next] == t; ++next) {
            if (throttle.changed(at(t)))
                announced.push_back(t);
        }
        for (; nextAlong < along.size() && along[nextAlong] == t; ++nextAlong) {
            throttle.announcedAlong(at(t));
            announced.push_back(t);
        }
        if (const auto due = throttle.due(); due && *due <= at(t) && throttle.takeDue(at(t)))
            announced.push_back(t);
    }
    return announced;
}

struct ThrottleCase
{
    const char *name;
    std::vector<int> changes;
    std::vector<int> announced;
    std::vector<int> along = {};
};

void PrintTo(const ThrottleCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChangeThrottleTest : public testing::TestWithParam<ThrottleCase>
{
};

TEST_P(ChangeThrottleTest, AnnouncesAtMostOnceASecond)
{
    EXPECT_EQ(announcements(GetParam().changes, GetParam().along), GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeThrottleTest,
    testing::Values(
        ThrottleCase{"FirstChangeAtOnce", {5}, {5}},
        ThrottleCase{"TicksASecondApartEachAtOnce", {0, 1000, 2000, 3000}, {0, 1000, 2000, 3000}},
        // A Start just after a tick: the new count waits for the rest of the second.
        ThrottleCase{"ChangeSoonAfterWaits", {0, 200}, {0, 1000}},
        // Many changes in one second are announced once, at its end.
        ThrottleCase{"BurstIsOneAnnouncement", {0, 100, 300, 900}, {0, 1000}},
        // After the waiting change, the next tick waits for its own second.
        ThrottleCase{"TickAfterAWaitedChange", {0, 200, 1200}, {0, 1000, 2000}},
        ThrottleCase{"QuietSecondsThenAtOnce", {0, 5000}, {0, 5000}},
        ThrottleCase{"ChangeExactlyAtTheIntervalIsNotHeld", {0, 999, 1000}, {0, 1000}},
        // A Stop just after a held tick takes the tick along: it waits no more.
        ThrottleCase{"HeldChangeGoesAlong", {0, 300}, {0, 500}, {500}},
        // Announced along with a Start: the next tick waits a second from then.
        ThrottleCase{"IntervalStartsAgainAlong", {0, 1200}, {0, 700, 1700}, {700}}),
    [](const testing::TestParamInfo<ThrottleCase> &info) { return std::string(info.param.name); });

TEST(ChangeThrottle, NothingWaitsUntilAChangeIsHeld)
{
    ChangeThrottle throttle(1000ms);
    const ChangeThrottle::Clock::time_point start(10s);
    EXPECT_FALSE(throttle.due());
    EXPECT_FALSE(throttle.takeDue(start));
    ASSERT_TRUE(throttle.changed(start));
    EXPECT_FALSE(throttle.due());
    EXPECT_FALSE(throttle.changed(start + 400ms));
    ASSERT_TRUE(throttle.due());
    EXPECT_EQ(*throttle.due(), start + 1000ms);
    // Early: the change keeps waiting.
    EXPECT_FALSE(throttle.takeDue(start + 999ms));
    EXPECT_TRUE(throttle.takeDue(start + 1000ms));
    EXPECT_FALSE(throttle.due());
    EXPECT_FALSE(throttle.takeDue(start + 5000ms));
}

} // namespace
