#include "AttentionChecks.h"
#include "AttentionView.h"
#include "FakeIdle.h"
#include "TimeFormat.h"
#include "Tracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using testing::ElementsAre;

namespace {

// The session as the checks see it: values the test sets, and a record of
// what the checks did.
class FakeView : public AttentionView
{
public:
    bool notify = false;
    double period = 180;
    bool inactive = false;
    double timeout = 120;
    bool running = true;
    std::int32_t elapsed = 0;
    bool showing = true;
    bool restoreShows = true;
    bool stopSucceeds = true;
    MessageTable table;
    std::vector<std::string> actions;

    bool notificationChecked() const override { return notify; }
    double notificationPeriod() const override { return period; }
    bool inactivityChecked() const override { return inactive; }
    double inactivityTimeout() const override { return timeout; }
    bool isRunning() const override { return running; }
    std::int32_t elapsedSeconds() const override { return elapsed; }
    std::string taskName() const override { return "Fix"; }
    std::string displayText() const override { return elapsedTimeText(elapsed); }
    const MessageTable &messages() const override { return table; }
    void balloon(const std::string &title, const std::string &text) override
    {
        actions.push_back("balloon " + title + " / " + text);
    }
    void bringWindowBack() override
    {
        actions.push_back("restore");
        showing = restoreShows;
    }
    bool stopRun() override
    {
        actions.push_back("stop");
        running = false;
        return stopSucceeds;
    }
    bool isWindowShowing() const override { return showing; }
    void showWindowAgain() override { actions.push_back("show again"); }
};

std::vector<int> notificationSeconds(FakeView &view, FakeIdle &idle, int seconds)
{
    AttentionChecks checks(view, idle);
    std::vector<int> at;
    for (int s = 1; s <= seconds; ++s) {
        view.elapsed = s;
        const std::size_t before = view.actions.size();
        checks.NotificationCheck();
        if (view.actions.size() != before)
            at.push_back(s);
    }
    return at;
}

TEST(NotificationCheck, ComesAtEveryMultipleOfThePeriod)
{
    FakeIdle idle;
    FakeView view;
    view.notify = true;
    view.period = 10;
    EXPECT_THAT(notificationSeconds(view, idle, 35), ElementsAre(10, 20, 30));
    EXPECT_EQ(view.actions[0], "balloon Fix / Time: 00:10");

    FakeView slow;
    slow.notify = true;
    slow.period = 1000;
    EXPECT_THAT(notificationSeconds(slow, idle, 3600), ElementsAre(1000, 2000, 3000));
    EXPECT_EQ(slow.actions.back(), "balloon Fix / Time: 50:00");

    FakeView hour;
    hour.notify = true;
    hour.period = 180;
    notificationSeconds(hour, idle, 3600);
    EXPECT_EQ(hour.actions.back(), "balloon Fix / Time: 1:00:00");
}

TEST(NotificationCheck, NothingWhileTheBoxIsUnticked)
{
    FakeIdle idle;
    FakeView view;
    view.period = 10;
    EXPECT_TRUE(notificationSeconds(view, idle, 100).empty());
}

TEST(NotificationCheck, PeriodNeverBelowOneSecond)
{
    FakeIdle idle;
    for (double period : {1.0, 0.5, 0.0, -7.0, std::numeric_limits<double>::quiet_NaN()}) {
        FakeView view;
        view.notify = true;
        view.period = period;
        EXPECT_EQ(notificationSeconds(view, idle, 5).size(), 5u) << period;
    }
}

TEST(NotificationCheck, UsesTheLanguageOfTheMoment)
{
    FakeIdle idle;
    FakeView view;
    view.notify = true;
    view.period = 180;
    view.elapsed = 180;
    view.table = *MessageTable::forCode("ru");
    AttentionChecks(view, idle).NotificationCheck();
    EXPECT_THAT(view.actions, ElementsAre("balloon Fix / Время: 03:00"));
}

TEST(InactivityCheck, StopsOnlyWhenIdleIsAboveTheTimeout)
{
    using Actions = std::vector<std::string>;
    const Actions stops{"restore", "stop", "balloon Hourwick / Stoped - inactive"};
    Actions showsAgain = stops;
    showsAgain.push_back("show again");
    const struct
    {
        bool checked;
        bool running;
        double timeout;
        std::uint32_t idle;
        // The window is still away after it was brought back.
        bool stillAway;
        bool stopSucceeds;
        Actions actions;
    } cases[] = {
        {true, true, 120, 120, false, true, {}},
        {true, true, 120, 121, false, true, stops},
        {true, true, 120, 0, false, true, {}},
        {false, true, 120, 5000, false, true, {}},
        {true, false, 120, 5000, false, true, {}},
        {true, true, 1000, 4294967, false, true, stops},
        {true, true, 10, 11, false, true, stops},
        // A window that did not come back is shown once more.
        {true, true, 120, 500, true, true, showsAgain},
        // A failed save ends the tick at Stop.
        {true, true, 120, 500, false, false, {"restore", "stop"}},
    };
    for (const auto &c : cases) {
        FakeIdle idle;
        idle.seconds = c.idle;
        FakeView view;
        view.inactive = c.checked;
        view.running = c.running;
        view.timeout = c.timeout;
        view.restoreShows = !c.stillAway;
        view.stopSucceeds = c.stopSucceeds;
        AttentionChecks(view, idle).InactivityCheck();
        EXPECT_EQ(view.actions, c.actions) << c.timeout << " " << c.idle;
    }
}

// The checks on the real tracker: each tick runs the notification check and
// then the inactivity check, which may stop the run inside the tick.
class CheckedRun : public AttentionView
{
public:
    FakeIdle idle;
    Tracker tracker;
    AttentionChecks checks{*this, idle};
    MessageTable table;
    bool notify = false;
    double period = 10;
    bool inactive = false;
    double timeout = 10;
    std::vector<std::string> events;
    std::vector<std::int32_t> logged;

    void tick()
    {
        if (!tracker.tick())
            return;
        checks.NotificationCheck();
        checks.InactivityCheck();
    }

    bool notificationChecked() const override { return notify; }
    double notificationPeriod() const override { return period; }
    bool inactivityChecked() const override { return inactive; }
    double inactivityTimeout() const override { return timeout; }
    bool isRunning() const override { return tracker.isRunning(); }
    std::int32_t elapsedSeconds() const override { return tracker.elapsedSeconds(); }
    std::string taskName() const override { return tracker.currentTaskName().bytes(); }
    std::string displayText() const override { return tracker.displayText(); }
    const MessageTable &messages() const override { return table; }
    void balloon(const std::string &title, const std::string &text) override
    {
        events.push_back(title + ": " + text);
    }
    void bringWindowBack() override { events.push_back("restore"); }
    bool stopRun() override
    {
        logged.push_back(tracker.stop().runSeconds);
        return true;
    }
    bool isWindowShowing() const override { return true; }
    void showWindowAgain() override {}
};

TEST(CheckedRun, IdleRunStopsWithTheWholeCountAndNotificationComesFirst)
{
    CheckedRun run;
    run.notify = true;
    run.inactive = true;
    run.tracker.start();
    // No input after Start: the idle time grows with the run.
    for (int s = 1; s <= 20 && run.tracker.isRunning(); ++s) {
        run.idle.seconds = static_cast<std::uint32_t>(s);
        run.tick();
    }
    EXPECT_FALSE(run.tracker.isRunning());
    EXPECT_THAT(run.logged, ElementsAre(11));
    EXPECT_EQ(run.tracker.tasks().lines()[0].bytes(), "My work @ 11");
    EXPECT_THAT(run.events,
                ElementsAre("My work: Time: 00:10", "restore", "Hourwick: Stoped - inactive"));
}

TEST(CheckedRun, BothDueInOneTickNotifyThenStop)
{
    CheckedRun run;
    run.notify = true;
    run.inactive = true;
    run.tracker.start();
    for (int s = 1; s <= 10; ++s) {
        run.idle.seconds = s == 10 ? 11 : 0;
        run.tick();
    }
    EXPECT_THAT(run.events,
                ElementsAre("My work: Time: 00:10", "restore", "Hourwick: Stoped - inactive"));
    EXPECT_THAT(run.logged, ElementsAre(10));
}

} // namespace
