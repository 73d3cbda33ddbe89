#include "RecordingSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

void tickTimes(Tracker &tracker, int n)
{
    for (int i = 0; i < n; ++i)
        tracker.tick();
}

TEST(Tracker, StartTickStopCallTheirStepsInOrder)
{
    RecordingSteps steps;
    Tracker tracker(steps, taskListOf({"Fix @ 120"}, 0));

    tracker.start();
    EXPECT_THAT(steps.calls, ElementsAre("startSound", "tickTimer on", "reminder off"));

    steps.calls.clear();
    tracker.tick();
    EXPECT_THAT(steps.calls, ElementsAre("trayHint", "notificationCheck", "inactivityCheck"));

    steps.calls.clear();
    EXPECT_TRUE(tracker.stop());
    EXPECT_THAT(steps.calls, ElementsAre("tickTimer off", "stopSound", "reminder on",
                                         "saveSettings", "appendLogLine"));
}

TEST(Tracker, ControlsFollowTheRunState)
{
    RecordingSteps steps;
    Tracker tracker(steps);
    const RunControls stopped{true, false, true, true,         true,
                              true, false, true, ColorStopped, ColorStopped};
    const RunControls running{false, true, false, false,        false,
                              false, true, false, ColorRunning, ColorRunning};
    EXPECT_EQ(tracker.controls(), stopped);
    EXPECT_FALSE(tracker.isRunning());
    tracker.start();
    EXPECT_EQ(tracker.controls(), running);
    EXPECT_TRUE(tracker.isRunning());
    tracker.stop();
    EXPECT_EQ(tracker.controls(), stopped);
}

TEST(Tracker, StateSeenByTheStepsAtTheirPlace)
{
    // Stop saves only after the line is folded and its total shown.
    struct Probe : RecordingSteps
    {
        Tracker *tracker = nullptr;
        std::string lineAtSave, totalAtSave;
        bool runningAtSound = true;
        bool saveSettings() override
        {
            lineAtSave = *tracker->tasks().selectedLine();
            totalAtSave = tracker->totalText();
            return RecordingSteps::saveSettings();
        }
        void stopSound() override
        {
            runningAtSound = tracker->isRunning() || tracker->controls().stopEnabled;
            RecordingSteps::stopSound();
        }
    } probe;
    Tracker tracker(probe, taskListOf({"Fix @ 100"}, 0));
    probe.tracker = &tracker;
    tracker.start();
    tickTimes(tracker, 25);
    tracker.stop();
    EXPECT_EQ(probe.lineAtSave, "Fix @ 125");
    EXPECT_EQ(probe.totalAtSave, "00:02:05");
    EXPECT_FALSE(probe.runningAtSound);
}

struct FoldCase
{
    std::vector<std::string> lines;
    int selected;
    int ticks;
    std::vector<std::string> linesAfter;
    RecordingSteps::LogLine log;

    friend void PrintTo(const FoldCase &c, std::ostream *os)
    {
        *os << testing::PrintToString(c.lines) << " selected " << c.selected << " ticks "
            << c.ticks;
    }
};

class Fold : public testing::TestWithParam<FoldCase>
{
};

TEST_P(Fold, AddsTheRunToTheSelectedLine)
{
    const FoldCase &c = GetParam();
    RecordingSteps steps;
    Tracker tracker(steps, taskListOf(c.lines, c.selected));
    tracker.start();
    tickTimes(tracker, c.ticks);
    tracker.stop();
    EXPECT_EQ(tracker.tasks().lines(), c.linesAfter);
    EXPECT_EQ(tracker.tasks().selectedIndex(), c.selected);
    ASSERT_EQ(steps.logLines.size(), 1u);
    EXPECT_EQ(steps.logLines[0], c.log);
    EXPECT_EQ(tracker.elapsedSeconds(), c.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fold,
    testing::Values(
        FoldCase{{"Fix @ 100"}, 0, 25, {"Fix @ 125"}, {"Fix", 25, 125}},
        FoldCase{{"Fix"}, 0, 7, {"Fix @ 7"}, {"Fix", 7, 7}},
        FoldCase{{"Fix"}, 0, 0, {"Fix @ 0"}, {"Fix", 0, 0}},
        FoldCase{{"A @ 5", "B @ 9", "C"}, 1, 3, {"A @ 5", "B @ 12", "C"}, {"B", 3, 12}},
        FoldCase{{"Fix @ abc"}, 0, 4, {"Fix @ 4"}, {"Fix", 4, 4}},
        FoldCase{{"a @ b @ 3"}, 0, 2, {"a @ 2"}, {"a", 2, 2}},
        FoldCase{{"Fix @ -90"}, 0, 100, {"Fix @ 10"}, {"Fix", 100, 10}},
        FoldCase{{"Big @ 2147483640"}, 0, 10, {"Big @ 2147483647"}, {"Big", 10, 2147483647}},
        FoldCase{{"Low @ -2147483648"}, 0, 0, {"Low @ -2147483648"}, {"Low", 0, -2147483647 - 1}},
        FoldCase{{"Fix", "Other"}, TaskList::NoSelection, 5, {"Fix", "Other"}, {"", 5, 5}},
        FoldCase{{}, TaskList::NoSelection, 3, {}, {"", 3, 3}}));

TEST(Tracker, StopBeforeTheFirstTick)
{
    RecordingSteps steps;
    Tracker tracker(steps, taskListOf({"Fix"}, 0));
    tracker.start();
    tracker.stop();
    EXPECT_EQ(tracker.displayText(), "00:00");
    EXPECT_EQ(tracker.tasks().lines(), std::vector<std::string>{"Fix @ 0"});
    EXPECT_EQ(tracker.totalText(), "00:00:00");
}

TEST(Tracker, DisplayFollowsTheCountAndKeepsItAfterStop)
{
    RecordingSteps steps;
    Tracker tracker(steps, taskListOf({"Fix @ 120"}, 0));
    tracker.showTaskTotal();
    tracker.start();
    EXPECT_EQ(tracker.displayText(), "00:00");
    tickTimes(tracker, 5);
    EXPECT_EQ(steps.hints.back(), "Fix: 00:05");
    EXPECT_EQ(tracker.totalText(), "00:02:00"); // the stored total, not the running one
    tickTimes(tracker, 3594);
    EXPECT_EQ(tracker.displayText(), "59:59");
    tracker.tick();
    EXPECT_EQ(tracker.displayText(), "1:00:00");
    tracker.stop();
    EXPECT_EQ(tracker.displayText(), "1:00:00");
    EXPECT_EQ(tracker.elapsedSeconds(), 3600);
    EXPECT_EQ(tracker.totalText(), "01:02:00");
    tracker.start();
    EXPECT_EQ(tracker.displayText(), "00:00");
    EXPECT_EQ(tracker.elapsedSeconds(), 0);
}

TEST(Tracker, EmptyListRunsAndStopsWithoutTouchingTheTotal)
{
    RecordingSteps steps;
    Tracker tracker(steps, TaskList());
    tracker.start();
    tickTimes(tracker, 2);
    EXPECT_EQ(steps.hints.back(), ": 00:02");
    tracker.stop();
    EXPECT_EQ(tracker.totalText(), "00:00:00");
    EXPECT_TRUE(tracker.tasks().isEmpty());
}

TEST(Tracker, TicksWhileStoppedAreDropped)
{
    RecordingSteps steps;
    Tracker tracker(steps);
    tracker.start();
    tickTimes(tracker, 2);
    tracker.stop();
    steps.calls.clear();
    tracker.tick();
    EXPECT_EQ(tracker.elapsedSeconds(), 2);
    EXPECT_TRUE(steps.calls.empty());
}

TEST(Tracker, DoubleClickTogglesByTheTimerState)
{
    RecordingSteps steps;
    Tracker tracker(steps, TaskList());
    tracker.toggle();
    EXPECT_TRUE(tracker.isRunning());
    tracker.tick();
    tracker.toggle();
    EXPECT_FALSE(tracker.isRunning());
    EXPECT_EQ(steps.logLines.size(), 1u);
    EXPECT_EQ(steps.logLines[0].run, 1);
}

TEST(Tracker, StopInsideATickEndsTheTick)
{
    RecordingSteps steps;
    Tracker tracker(steps, taskListOf({"Fix"}, 0));
    int checks = 0;
    steps.onInactivityCheck = [&] {
        if (++checks == 3)
            tracker.stop();
    };
    tracker.start();
    tickTimes(tracker, 5);
    EXPECT_EQ(tracker.tasks().lines()[0], "Fix @ 3");
    EXPECT_EQ(checks, 3);
}

TEST(Tracker, FailedSaveStillLogsAndReportsFailure)
{
    RecordingSteps steps;
    steps.saveSucceeds = false;
    Tracker tracker(steps, taskListOf({"Fix"}, 0));
    tracker.start();
    tracker.tick();
    EXPECT_FALSE(tracker.stop());
    EXPECT_EQ(steps.logLines.size(), 1u);
    EXPECT_FALSE(tracker.isRunning());

    steps.saveSucceeds = true;
    steps.logSucceeds = false;
    tracker.start();
    EXPECT_FALSE(tracker.stop());
}

} // namespace
