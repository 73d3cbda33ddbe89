/*
 * Checks the two timed checks made during a run: the notification that comes back at each multiple
 * of a period, and the stop after too long without input. Both get their state through a plain
 * Inputs value, so a run is simulated by changing the elapsed seconds in a loop, and the idle time
 * comes from a fake. The balloon texts are also checked in other languages.
 */
#include "AttentionChecks.h"
#include "FakeIdle.h"
#include "TimeFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using testing::ElementsAre;

namespace {

using AttentionChecks::Balloon;
using AttentionChecks::Inputs;

// The notification check at every second of a run of the given length: the
// seconds at which it asks for a balloon, and the last balloon.
struct Notifications
{
    std::vector<int> at;
    std::optional<Balloon> last;
};

Notifications notificationsOver(Inputs inputs, int seconds,
                                const MessageTable &messages = MessageTable())
{
    Notifications n;
    for (int s = 1; s <= seconds; ++s) {
        // The count and its text are set together, so each call sees the state of one and the same
        // second, as in second 30 with "00:30".
        inputs.elapsedSeconds = s;
        inputs.displayText = elapsedTimeText(s);
        if (auto balloon = AttentionChecks::NotificationCheck(inputs, messages)) {
            n.at.push_back(s);
            n.last = balloon;
        }
    }
    return n;
}

// The period is a double so that fractions, negative numbers and NaN can be passed in as well.
Inputs notifying(double period)
{
    Inputs inputs;
    inputs.running = true;
    inputs.notificationChecked = true;
    inputs.notificationPeriod = period;
    inputs.taskName = "Fix";
    return inputs;
}

TEST(NotificationCheck, ComesAtEveryMultipleOfThePeriod)
{
    // Running 5 seconds past the third balloon shows that nothing comes between the multiples.
    Notifications ten = notificationsOver(notifying(10), 35);
    EXPECT_THAT(ten.at, ElementsAre(10, 20, 30));
    EXPECT_EQ(ten.last, (Balloon{"Fix", "Time: 00:30"}));

    Notifications slow = notificationsOver(notifying(1000), 3600);
    EXPECT_THAT(slow.at, ElementsAre(1000, 2000, 3000));
    EXPECT_EQ(slow.last, (Balloon{"Fix", "Time: 50:00"}));

    // The last second, 3600, is the twentieth multiple of 180 and also the first whose text has an
    // hour part.
    EXPECT_EQ(notificationsOver(notifying(180), 3600).last, (Balloon{"Fix", "Time: 1:00:00"}));
}

TEST(NotificationCheck, NothingWhileTheBoxIsUnticked)
{
    Inputs inputs = notifying(10);
    inputs.notificationChecked = false;
    EXPECT_TRUE(notificationsOver(inputs, 100).at.empty());
}

TEST(NotificationCheck, PeriodNeverBelowOneSecond)
{
    // A balloon in each of the 5 seconds means that the period counts as 1, also for zero, for
    // negative numbers and for NaN.
    for (double period : {1.0, 0.5, 0.0, -7.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(notificationsOver(notifying(period), 5).at.size(), 5u) << period;
}

TEST(NotificationCheck, UsesTheLanguageOfTheMoment)
{
    EXPECT_EQ(notificationsOver(notifying(180), 180, *MessageTable::forCode("ru")).last,
              (Balloon{"Fix", "Время: 03:00"}));
}

struct InactivityCase
{
    // The label becomes part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique among the cases.
    const char *label;
    bool checked;
    bool running;
    double timeout;
    std::uint32_t idle;
    bool stops;
};

void PrintTo(const InactivityCase &c, std::ostream *os)
{
    *os << c.label;
}

class InactivityCheck : public testing::TestWithParam<InactivityCase>
{
};

// Counts how often the check asks for the idle time.
class CountingIdle : public FakeIdle
{
public:
    int asked = 0;
    std::uint32_t idleSeconds() override
    {
        // Counting here and passing the call on keeps the idle value that the case has set.
        ++asked;
        return FakeIdle::idleSeconds();
    }
};

TEST_P(InactivityCheck, StopsOnlyWhenIdleIsAboveTheTimeout)
{
    const InactivityCase &c = GetParam();
    CountingIdle idle;
    idle.seconds = c.idle;
    Inputs inputs;
    inputs.running = c.running;
    inputs.inactivityChecked = c.checked;
    inputs.inactivityTimeout = c.timeout;
    EXPECT_EQ(AttentionChecks::InactivityCheck(inputs, idle), c.stops);
    // The idle time, a round trip to the desktop, is asked for only when it matters.
    EXPECT_EQ(idle.asked, c.checked && c.running ? 1 : 0);
}

// The comparison is strict: with a timeout of 120, an idle time of 120 goes on and 121 stops. The
// cases BoxUnticked and NoRun have 5000 idle seconds, far above the timeout, so only the box or
// the missing run can hold the stop back.
INSTANTIATE_TEST_SUITE_P(
    Cases, InactivityCheck,
    testing::Values(InactivityCase{"IdleExactlyTheTimeout", true, true, 120, 120, false},
                    InactivityCase{"IdleOneSecondMore", true, true, 120, 121, true},
                    InactivityCase{"InputJustNow", true, true, 120, 0, false},
                    InactivityCase{"BoxUnticked", false, true, 120, 5000, false},
                    InactivityCase{"NoRun", true, false, 120, 5000, false},
                    InactivityCase{"LongestIdleTime", true, true, 1000, 4294967, true},
                    InactivityCase{"ShortestTimeout", true, true, 10, 11, true}),
    [](const testing::TestParamInfo<InactivityCase> &info) { return info.param.label; });

TEST(InactivityBalloon, SaysWhyInTheLanguageOfTheMoment)
{
    EXPECT_EQ(AttentionChecks::inactivityBalloon(MessageTable()),
              (Balloon{"Hourwick", "Stoped - inactive"}));
    // The title stays the same in each language; only the reason is translated.
    EXPECT_EQ(AttentionChecks::inactivityBalloon(*MessageTable::forCode("uk")),
              (Balloon{"Hourwick", "Зупинено - неактивність"}));
}

} // namespace
