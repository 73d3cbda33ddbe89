/*
 * Feeds clicks and double-click reports with made-up times to a ClickGesture and checks when it
 * acts. A single click has to wait until the double-click time has passed, while a double-click
 * acts at once and leaves nothing pending. The helper replays whole event lists, one millisecond
 * at a time, and counts the actions.
 */
#include "ClickGesture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

ClickGesture::TimePoint at(std::chrono::milliseconds ms)
{
    return ClickGesture::TimePoint(ms);
}

// Plays a gesture and counts how often it acts, polling the due time like
// the tray's timer does.
int actions(ClickGesture &g, const std::vector<std::pair<int, char>> &events, int until)
{
    int acted = 0;
    for (int t = 0; t <= until; ++t) {
        for (const auto &[when, kind] : events) {
            if (when == t)
                acted += kind == 'd' ? g.doubleClick(at(std::chrono::milliseconds(t)))
                                     : g.click(at(std::chrono::milliseconds(t)));
        }
        // Polled after the events of the same millisecond, so a click arriving just at the
        // deadline is handled before the expiry.
        acted += g.expire(at(std::chrono::milliseconds(t)));
    }
    return acted;
}

TEST(ClickGesture, SingleClickActsAfterTheDoubleClickTime)
{
    ClickGesture g(400ms);
    EXPECT_FALSE(g.click(at(1000ms)));
    ASSERT_TRUE(g.due());
    EXPECT_EQ(*g.due(), at(1400ms));
    EXPECT_FALSE(g.expire(at(1399ms)));
    EXPECT_TRUE(g.expire(at(1400ms)));
    // The action was used up at 1400 ms, so polling later gives no second one.
    EXPECT_FALSE(g.expire(at(5000ms)));
}

TEST(ClickGesture, EveryGestureActsExactlyOnce)
{
    const struct
    {
        const char *label;
        std::vector<std::pair<int, char>> events;
        int actions;
    } cases[] = {
        {"single click", {{0, 'c'}}, 1},
        {"click then double-click report", {{0, 'c'}, {150, 'd'}}, 1},
        {"two clicks within the time", {{0, 'c'}, {150, 'c'}}, 1},
        {"two clicks and the double-click report", {{0, 'c'}, {150, 'c'}, {151, 'd'}}, 1},
        {"double-click report alone", {{0, 'd'}}, 1},
        {"two clicks far apart", {{0, 'c'}, {1000, 'c'}}, 2},
        {"a double-click, then a click", {{0, 'c'}, {100, 'c'}, {200, 'c'}}, 2},
        {"a click soon after a double-click report", {{0, 'c'}, {100, 'd'}, {300, 'c'}}, 2},
    };
    for (const auto &c : cases) {
        ClickGesture g(400ms);
        // The last click of any case comes at 1000 ms and its wait ends at 1400 ms, so polling to
        // 3000 ms catches late or repeated actions.
        EXPECT_EQ(actions(g, c.events, 3000), c.actions) << c.label;
    }
}

TEST(ClickGesture, DoubleClickActsAtOnce)
{
    ClickGesture g(400ms);
    g.click(at(0ms));
    EXPECT_TRUE(g.doubleClick(at(200ms)));
    EXPECT_FALSE(g.due());
    // The first click alone would have acted here, at 0 + 400 ms.
    EXPECT_FALSE(g.expire(at(400ms)));
}

} // namespace
