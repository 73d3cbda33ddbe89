/*
 * Checks how a task line such as "Fix @ 3661" is split into a name and a total in seconds, and how
 * it is written back. Most cases go through a Tracker, which shows the total and the name of the
 * selected line; the rest call TaskEntry directly.
 */
#include "TaskEntry.h"
#include "TaskLists.h"
#include "Tracker.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    std::string line;
    const char *totalText;
    std::string name;

    friend void PrintTo(const Case &c, std::ostream *os) { *os << testing::PrintToString(c.line); }
};

class SelectedLine : public testing::TestWithParam<Case>
{
};

TEST_P(SelectedLine, ShowsTotalAndName)
{
    TaskList tasks = taskListOf({GetParam().line}, 0);
    Tracker tracker(tasks);
    tracker.showTaskTotal();
    EXPECT_EQ(tracker.totalText(), GetParam().totalText);
    EXPECT_EQ(tracker.currentTaskName().bytes(), GetParam().name);
}

// The first " @ " splits the line, so "a @ b @ 3" has the name "a" and the rest "b @ 3", which is
// no number and counts as 0. Spaces before the number are skipped but one after it spoils it; a
// plus sign is allowed and $10 is read as hexadecimal 16. 2147483648 is one above the 32-bit
// maximum and gives 0. For -90 the minutes and the seconds each keep their sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectedLine,
    testing::Values(Case{"Fix", "00:00:00", "Fix"}, Case{"Fix @ 0", "00:00:00", "Fix"},
                    Case{"Fix @ 3661", "01:01:01", "Fix"}, Case{"Fix @ 360000", "100:00:00", "Fix"},
                    Case{"Fix @ abc", "00:00:00", "Fix"}, Case{"Fix @ +12", "00:00:12", "Fix"},
                    Case{"Fix @ $10", "00:00:16", "Fix"},
                    Case{"Fix @ 2147483648", "00:00:00", "Fix"},
                    Case{"Fix @ -90", "00:-01:-30", "Fix"}, Case{"a @ b @ 3", "00:00:00", "a"},
                    Case{"Fix @", "00:00:00", "Fix @"}, Case{"Fix@ 12", "00:00:00", "Fix@ 12"},
                    Case{" @ 12", "00:00:12", ""}, Case{"Fix @ ", "00:00:00", "Fix"},
                    Case{"Fix @ 12 ", "00:00:00", "Fix"}, Case{"Fix @   12", "00:00:12", "Fix"},
                    Case{"Fix  @  5", "00:00:05", "Fix "},
                    Case{std::string("N\0ul @ 7", 8), "00:00:07", std::string("N\0ul", 4)},
                    Case{"\xFF\xFE @ 9", "00:00:09", "\xFF\xFE"}));

TEST(TaskEntry, NoSelectionKeepsTotalTextAndHasNoName)
{
    TaskList tasks = taskListOf({"Fix @ 3661"}, 0);
    Tracker tracker(tasks);
    tracker.showTaskTotal();
    tracker.tasks().select(TaskList::NoSelection);
    // With nothing selected this call leaves the text of the last shown line in place, while the
    // name becomes empty at once.
    tracker.showTaskTotal();
    EXPECT_EQ(tracker.totalText(), "01:01:01");
    EXPECT_EQ(tracker.currentTaskName().bytes(), "");

    TaskList none;
    Tracker empty(none);
    empty.showTaskTotal();
    EXPECT_EQ(empty.totalText(), "00:00:00");
    EXPECT_EQ(empty.currentTaskName().bytes(), "");
}

TEST(TaskEntry, WritesNameSeparatorAndPlainDecimal)
{
    EXPECT_EQ(TaskEntry::lineWithTotal(CodePageText("Fix"), 125).bytes(), "Fix @ 125");
    // The separator is written even after an empty name, so the line can be split again.
    EXPECT_EQ(TaskEntry::lineWithTotal(CodePageText(), -90).bytes(), " @ -90");
    EXPECT_EQ(TaskEntry::lineWithTotal(CodePageText("a"), 2147483647).bytes(), "a @ 2147483647");
}

TEST(TaskEntry, HugeOddLinesSplitWithoutHanging)
{
    // Ten million '@' signs without a space hold no separator. A search whose time grew with the
    // square of the length would seem to hang here.
    const std::string huge(10'000'000, '@');
    const TaskEntry noSeparator = TaskEntry::fromLine(CodePageText(huge));
    EXPECT_FALSE(noSeparator.hasTotal());
    EXPECT_EQ(noSeparator.name.bytes().size(), huge.size());

    const std::string longTotal = "x @ " + std::string(10'000'000, '1');
    const TaskEntry entry = TaskEntry::fromLine(CodePageText(longTotal));
    EXPECT_EQ(entry.name.bytes(), "x");
    // The separator is found, so the name is cut off, but a number this long overflows and counts
    // as 0.
    EXPECT_EQ(entry.total(), 0);
}

} // namespace
