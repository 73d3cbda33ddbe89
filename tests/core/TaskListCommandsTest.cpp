/*
 * Checks the commands that change the task list: adding a line, deleting the selected one and
 * resetting its total. Each test builds a list, runs one command and compares the lines, the
 * selection and the returned value. A refused command must leave both lines and selection as they
 * were. Duplicates are found through a comparison key passed in by the caller, here the
 * case-folded line.
 */
#include "TaskListCommands.h"
#include "CaseFold.h"
#include "TaskLists.h"

#include <gtest/gtest.h>

namespace {

// The lines of these tests are UTF-8, their own code page.
const TaskListCommands::ComparisonKey byFoldedCase = [](const CodePageText &line) {
    return foldCase(line.bytes());
};

struct AddCase
{
    std::vector<std::string> lines;
    std::string typed;
    bool added;
    // The line added, when it is not the typed text itself.
    std::optional<std::string> stored = std::nullopt;

    friend void PrintTo(const AddCase &c, std::ostream *os)
    {
        *os << testing::PrintToString(c.typed) << " to " << testing::PrintToString(c.lines);
    }
};

class Add : public testing::TestWithParam<AddCase>
{
};

TEST_P(Add, AppendsAndSelectsOrRefuses)
{
    const AddCase &c = GetParam();
    TaskList tasks = taskListOf(c.lines, 0);
    EXPECT_EQ(TaskListCommands::add(tasks, CodePageText(c.typed), byFoldedCase), c.added);
    std::vector<std::string> expected = c.lines;
    // Spaces around the typed text are trimmed, so some cases name the stored line separately.
    if (c.added)
        expected.push_back(c.stored.value_or(c.typed));
    EXPECT_EQ(linesOf(tasks), expected);
    // An added line becomes the selected one, at the end of the list; after a refusal the
    // selection stays at 0.
    EXPECT_EQ(tasks.selectedIndex(), c.added ? tasks.size() - 1 : 0);
}

// Whole lines are compared, so "Other" may be added beside "Other @ 60", but "fix" is refused
// beside "Fix". Trimming comes first: " Fix " is a duplicate and "   " is empty. Control
// characters are refused, even a line break at the end, which is not trimmed away. Text holding "
// @ " is refused because it would be read as a name with a total, whereas "a @ " is trimmed to "a
// @" and no longer holds the separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, Add,
    testing::Values(AddCase{{"Fix", "Other @ 60"}, "fix", false},
                    AddCase{{"Fix", "Other @ 60"}, "FIX", false},
                    AddCase{{"Fix", "Other @ 60"}, "Other", true},
                    AddCase{{"Fix", "Other @ 60"}, "New", true}, AddCase{{"Fix"}, " Fix ", false},
                    AddCase{{"робота"}, "РОБОТА", false}, AddCase{{"Робота"}, "роБОТа", false},
                    AddCase{{"Ελλάδα"}, "ΕΛΛΆΔΑ", false}, AddCase{{"straße"}, "STRAẞE", false},
                    AddCase{{"Ärger"}, "äRGER", false}, AddCase{{"робота"}, "работа", true},
                    AddCase{{"Fix"}, "", false}, AddCase{{"Fix", ""}, "", false},
                    AddCase{{"Fix"}, "   ", false}, AddCase{{"Fix"}, "  New  ", true, "New"},
                    AddCase{{"Fix"}, " two  words ", true, "two  words"},
                    AddCase{{"Fix"}, "Fix bug 123\n", false},
                    AddCase{{"Fix"}, "Fix\r\nbug", false}, AddCase{{"Fix"}, "tab\there", false},
                    AddCase{{"Fix"}, std::string("nul\0x", 5), false},
                    AddCase{{"Fix"}, "del\x7F", false}, AddCase{{"Fix"}, "esc\x1B[1m", false},
                    AddCase{{"Fix"}, "\xD0\xA0\xD0\xB0\xD0\xB1", true},
                    AddCase{{"Fix"}, "a @ 5", false}, AddCase{{"Fix"}, "a @ ", true, "a @"},
                    AddCase{{"Fix"}, "a@ 5", true}, AddCase{{"Fix"}, "a @5", true},
                    AddCase{{}, "First", true}));

TEST(Delete, RemovesTheSelectedLineAndSelectsTheLast)
{
    TaskList three = taskListOf({"A", "B @ 5", "C @ 7"}, 1);
    EXPECT_TRUE(TaskListCommands::removeSelected(three));
    EXPECT_EQ(linesOf(three), (std::vector<std::string>{"A", "C @ 7"}));
    EXPECT_EQ(three.selectedIndex(), 1);

    // The selection goes to the last line, not to the neighbour: with "A" gone it is "C" and not
    // "B".
    TaskList first = taskListOf({"A", "B", "C"}, 0);
    EXPECT_TRUE(TaskListCommands::removeSelected(first));
    EXPECT_EQ(first.selectedIndex(), 1);
    EXPECT_EQ(first.selectedLine()->bytes(), "C");

    // Once the last remaining line is gone there is nothing to select, so the index must become
    // NoSelection.
    TaskList only = taskListOf({"A @ 9"}, 0);
    EXPECT_TRUE(TaskListCommands::removeSelected(only));
    EXPECT_TRUE(only.isEmpty());
    EXPECT_EQ(only.selectedIndex(), TaskList::NoSelection);

    TaskList none = taskListOf({"A"}, TaskList::NoSelection);
    EXPECT_FALSE(TaskListCommands::removeSelected(none));
    EXPECT_EQ(linesOf(none), std::vector<std::string>{"A"});
}

struct ResetCase
{
    std::vector<std::string> lines;
    int selected;
    std::vector<std::string> linesAfter;
    // The text for the log, or nothing when there was no total to reset.
    std::optional<std::string> logged;

    friend void PrintTo(const ResetCase &c, std::ostream *os)
    {
        *os << testing::PrintToString(c.lines) << " selected " << c.selected;
    }
};

class Reset : public testing::TestWithParam<ResetCase>
{
};

TEST_P(Reset, CutsTheLineBackToItsName)
{
    const ResetCase &c = GetParam();
    TaskList tasks = taskListOf(c.lines, c.selected);
    const std::optional<CodePageText> logged = TaskListCommands::resetSelected(tasks);
    // The bytes are taken out so that both sides are optional strings, which can be compared and
    // printed.
    EXPECT_EQ(logged ? std::optional(logged->bytes()) : std::nullopt, c.logged);
    EXPECT_EQ(linesOf(tasks), c.linesAfter);
    EXPECT_EQ(tasks.selectedIndex(), c.selected);
}

// The line is cut at its first separator, so "a @ b @ 3" becomes "a". The log text is the name,
// four spaces and RESET, even when the name is empty. A line without a total, or no selection,
// changes nothing and returns nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reset,
    testing::Values(ResetCase{{"Fix @ 3600"}, 0, {"Fix"}, "Fix    RESET"},
                    ResetCase{{"Fix"}, 0, {"Fix"}, std::nullopt},
                    ResetCase{{"A", "a @ b @ 3"}, 1, {"A", "a"}, "a    RESET"},
                    ResetCase{{" @ 12"}, 0, {""}, "    RESET"},
                    ResetCase{{"Fix @ 5"}, TaskList::NoSelection, {"Fix @ 5"}, std::nullopt}));

} // namespace
