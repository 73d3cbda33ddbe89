/*
 * Checks the tracker's life from start through ticks to stop, and the table of control states for
 * a stopped and a running tracker. Ticks count seconds during a run, and stop() folds the count
 * into the selected line and returns what it added. The display text follows the count, while the
 * total text changes only when a total is shown or a run is folded.
 */
#include "Tracker.h"

#include "RunControls.h"
#include "TaskLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

void tickTimes(Tracker &tracker, int n)
{
    for (int i = 0; i < n; ++i)
        tracker.tick();
}

TEST(RunControls, TheTableOfStates)
{
    // The values fill the fields by position, so swapping two fields of the same type would still
    // compile but change what is expected here.
    const RunControls stopped{true, false, true, true,         true,
                              true, false, true, ColorStopped, ColorStopped};
    const RunControls running{false, true, false, false,        false,
                              false, true, false, ColorRunning, ColorRunning};
    EXPECT_EQ(runControls(false), stopped);
    EXPECT_EQ(runControls(true), running);
}

TEST(Tracker, RunsFromStartToStop)
{
    TaskList tasks = TaskList::designDefault();
    Tracker tracker(tasks);
    EXPECT_FALSE(tracker.isRunning());
    tracker.start();
    EXPECT_TRUE(tracker.isRunning());
    tracker.stop();
    EXPECT_FALSE(tracker.isRunning());
}

TEST(Tracker, StopFoldsAndShowsTheTotalOfTheFoldedLine)
{
    TaskList tasks = taskListOf({"Fix @ 100"}, 0);
    Tracker tracker(tasks);
    tracker.start();
    // 100 stored seconds and 25 ticks make 125, shown as 2 minutes and 5 seconds.
    tickTimes(tracker, 25);
    tracker.stop();
    EXPECT_EQ(tracker.tasks().selectedLine()->bytes(), "Fix @ 125");
    EXPECT_EQ(tracker.totalText(), "00:02:05");
}

// The values expected in the Tracker::Fold that stop() returns.
struct LogLine
{
    std::string taskName;
    std::int32_t runSeconds;
    std::int32_t newTotal;
};

struct FoldCase
{
    std::vector<std::string> lines;
    int selected;
    int ticks;
    std::vector<std::string> linesAfter;
    LogLine log;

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
    TaskList tasks = taskListOf(c.lines, c.selected);
    Tracker tracker(tasks);
    tracker.start();
    tickTimes(tracker, c.ticks);
    // The type needs its full name, because the test class here is called Fold too.
    const Tracker::Fold fold = tracker.stop();
    EXPECT_EQ(linesOf(tracker.tasks()), c.linesAfter);
    EXPECT_EQ(tracker.tasks().selectedIndex(), c.selected);
    EXPECT_EQ(fold.taskName.bytes(), c.log.taskName);
    EXPECT_EQ(fold.runSeconds, c.log.runSeconds);
    EXPECT_EQ(fold.newTotal, c.log.newTotal);
    // The count survives the stop and is the bare run, without the total stored before.
    EXPECT_EQ(tracker.elapsedSeconds(), c.ticks);
}

// A total that is not a number counts as 0, so "Fix @ abc" with 4 ticks becomes "Fix @ 4", and "a
// @ b @ 3" loses everything after its first separator. 2147483640 and 10 ticks stop at 2147483647,
// though the run is still reported as 10. Without a selection no line changes, the name is empty
// and the new total is just the run.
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
    TaskList tasks = taskListOf({"Fix"}, 0);
    Tracker tracker(tasks);
    tracker.start();
    tracker.stop();
    EXPECT_EQ(tracker.displayText(), "00:00");
    // A run of no ticks still gives the line a total, so "Fix" becomes "Fix @ 0".
    EXPECT_EQ(linesOf(tracker.tasks()), std::vector<std::string>{"Fix @ 0"});
    EXPECT_EQ(tracker.totalText(), "00:00:00");
}

TEST(Tracker, DisplayFollowsTheCountAndKeepsItAfterStop)
{
    TaskList tasks = taskListOf({"Fix @ 120"}, 0);
    Tracker tracker(tasks);
    tracker.showTaskTotal();
    tracker.start();
    EXPECT_EQ(tracker.displayText(), "00:00");
    tickTimes(tracker, 5);
    EXPECT_EQ(tracker.currentTaskName().bytes() + ": " + tracker.displayText(), "Fix: 00:05");
    EXPECT_EQ(tracker.totalText(), "00:02:00"); // the stored total, not the running one
    // With the 5 ticks before, this makes 3599, the last second shown without hours; the next tick
    // crosses to 1:00:00.
    tickTimes(tracker, 3594);
    EXPECT_EQ(tracker.displayText(), "59:59");
    tracker.tick();
    EXPECT_EQ(tracker.displayText(), "1:00:00");
    tracker.stop();
    EXPECT_EQ(tracker.displayText(), "1:00:00");
    EXPECT_EQ(tracker.elapsedSeconds(), 3600);
    // The stored 120 and the run of 3600 make 3720 seconds, which is 1 hour and 2 minutes.
    EXPECT_EQ(tracker.totalText(), "01:02:00");
    tracker.start();
    // A new start sets the display back at once, before its first tick.
    EXPECT_EQ(tracker.displayText(), "00:00");
    EXPECT_EQ(tracker.elapsedSeconds(), 0);
}

TEST(Tracker, EmptyListRunsAndStopsWithoutTouchingTheTotal)
{
    TaskList tasks;
    Tracker tracker(tasks);
    tracker.start();
    tickTimes(tracker, 2);
    EXPECT_EQ(tracker.currentTaskName().bytes(), "");
    EXPECT_EQ(tracker.displayText(), "00:02");
    tracker.stop();
    // With no line to fold into, the total text keeps its starting value although 2 seconds were
    // counted.
    EXPECT_EQ(tracker.totalText(), "00:00:00");
    EXPECT_TRUE(tracker.tasks().isEmpty());
}

TEST(Tracker, TicksWhileStoppedAreDropped)
{
    TaskList tasks = TaskList::designDefault();
    Tracker tracker(tasks);
    tracker.start();
    tickTimes(tracker, 2);
    tracker.stop();
    // The return value tells the caller that the tick was not counted, as can happen when one
    // arrives after the stop.
    EXPECT_FALSE(tracker.tick());
    EXPECT_EQ(tracker.elapsedSeconds(), 2);
    EXPECT_EQ(tracker.displayText(), "00:02");
}

} // namespace
