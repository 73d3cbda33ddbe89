/*
 * Checks the one-line texts in which requests, states and answers travel, mostly by writing a
 * value and reading it back. The writers end a line with a line break and the readers take it
 * without one, so withoutEnd stands between them. Fields are parted by tabs and free text comes
 * last, which lets it hold tabs, while line breaks in it turn into blanks. Lines that do not fit
 * the format have to be refused whole, not read in part.
 */
#include "ControlMessages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A line without its end, as the readers take it.
std::string withoutEnd(std::string line)
{
    // The line must not be empty, as back() and pop_back() are undefined then.
    EXPECT_EQ(line.back(), '\n');
    line.pop_back();
    return line;
}

TEST(ControlMessages, EveryRequestReadsBack)
{
    // The values reach the edges of the fields: a tab inside the task, an empty task, negative
    // numbers, the largest 32-bit number, and moments such as 4102444800 that do not fit a signed
    // 32-bit integer.
    const ControlMessages::Request requests[] = {ControlCommand::Start,
                                                 ControlCommand::Stop,
                                                 ControlCommand::Toggle,
                                                 ControlCommand::Show,
                                                 ControlMessages::StateQuestion{},
                                                 AddTimeCommand{"Звіт\tдва", -1800, 4102444800},
                                                 AddTimeCommand{"", 2147483647, -1},
                                                 StopAtCommand{1798621200},
                                                 StopAtCommand{-62135596800}};
    for (const ControlMessages::Request &request : requests) {
        const std::string line = ControlMessages::request(request);
        // The first line break is also the last character, so there is exactly one. If there were
        // none, find would give npos and fail as well.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_EQ(ControlMessages::readRequest(withoutEnd(line)), request) << line;
        // Every request but the state question carries its order, both ways.
        const std::optional<ControlOrder> order = ControlMessages::orderOf(request);
        // The state question only asks, so orderOf gives nullopt for it and there is nothing to
        // turn back.
        EXPECT_EQ(order.has_value(),
                  !std::holds_alternative<ControlMessages::StateQuestion>(request));
        if (order) {
            EXPECT_EQ(ControlMessages::requestOf(*order), request);
        }
    }
    // Line breaks in the task would end the line.
    const std::string broken = ControlMessages::request(AddTimeCommand{"a\nb", 5, 7});
    EXPECT_EQ(ControlMessages::readRequest(withoutEnd(broken)),
              ControlMessages::Request(AddTimeCommand{"a b", 5, 7}));
}

struct StateCase
{
    const char *name;
    // The task is the second member here but the last field on the line.
    ControlState state;
    // What comes back where the line must lose something.
    ControlState read;
};

void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

class StateLine : public testing::TestWithParam<StateCase>
{
};

TEST_P(StateLine, ReadsBack)
{
    const std::string line = ControlMessages::state(GetParam().state);
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_EQ(ControlMessages::readState(withoutEnd(line)), GetParam().read) << line;
}

// The smallest number is written as -2147483647 - 1 because 2147483648 without its sign does not
// fit an int.
INSTANTIATE_TEST_SUITE_P(
    States, StateLine,
    testing::Values(
        StateCase{"Stopped", {false, "My work", 18, 3600}, {false, "My work", 18, 3600}},
        StateCase{"Running", {true, "Звіт для клієнта", 0, 0}, {true, "Звіт для клієнта", 0, 0}},
        StateCase{"NoTask", {false, "", 0, 0}, {false, "", 0, 0}},
        // The task is the last field: tabs in it stay.
        StateCase{"TabsInTheTask", {true, "a\tb\t", 5, 7}, {true, "a\tb\t", 5, 7}},
        StateCase{"LineBreaksBecomeBlanks", {true, "a\nb\rc", 5, 7}, {true, "a b c", 5, 7}},
        StateCase{"Extremes",
                  {true, "x", 2147483647, -2147483647 - 1},
                  {true, "x", 2147483647, -2147483647 - 1}}),
    [](const testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

TEST(ControlMessages, AnswersReadBack)
{
    // A failure with an empty reason has to stay a failure, and a default answer has to come back
    // equal to itself.
    const ControlAnswer answers[] = {
        {},
        {ControlAnswer::Outcome::Refused, "Hourwick waits for an answer"},
        {ControlAnswer::Outcome::Failed, "Cannot write C:\\data\\log.txt: Access is denied."},
        {ControlAnswer::Outcome::Failed, ""},
    };
    for (const ControlAnswer &answer : answers) {
        const std::string line = ControlMessages::answer(answer);
        EXPECT_EQ(ControlMessages::readAnswer(withoutEnd(line)), answer) << line;
    }
    const std::string broken =
        ControlMessages::answer({ControlAnswer::Outcome::Failed, "first line\nsecond line"});
    EXPECT_EQ(ControlMessages::readAnswer(withoutEnd(broken)),
              (ControlAnswer{ControlAnswer::Outcome::Failed, "first line second line"}));
}

TEST(ControlMessages, LinesThatAreNoneAreRefused)
{
    // Words must match exactly, in case and without a blank at the end. A number must fill its
    // whole field, so "1m" and "17:30" fail, and must fit its type: 2147483648 is one above the
    // 32-bit range and 9223372036854775808 one above the 64-bit range.
    for (const char *line :
         {"", "start", "Start ", "Start\tStop", "State\t", "Quit", "AddTime", "AddTime\t60\t7",
          "AddTime\t60\tnow\tFix", "AddTime\t1m\t7\tFix", "AddTime\t2147483648\t7\tFix",
          "AddTime\t\t7\tFix", "StopAt", "StopAt\t", "StopAt\t7\t8", "StopAt\t17:30", "Stopat\t7",
          "AddTime\t60\t9223372036854775808\tFix"})
        EXPECT_EQ(ControlMessages::readRequest(line), std::nullopt) << line;
    // A reason needs the tab before it even when it is empty, so "Refused" alone is no answer,
    // while "Done" may have nothing after it.
    for (const char *line : {"", "done", "Done\t", "Refused", "Failed reason", "Other\treason"})
        EXPECT_EQ(ControlMessages::readAnswer(line), std::nullopt) << line;
    // "State\t1\t5\t7" lacks the task field: an empty task still needs its tab. A plus sign before
    // a number is refused too.
    for (const char *line : {"", "State", "State\t1\t5\t7", "State\t2\t5\t7\tx", "State\t1\t\t7\tx",
                             "State\t1\t5x\t7\tx", "State\t1\t2147483648\t7\tx", "Stat\t1\t5\t7\tx",
                             "State\t1\t5\t+7\tx"})
        EXPECT_EQ(ControlMessages::readState(line), std::nullopt) << line;
}

TEST(ControlCommand, NamesAreTheMethods)
{
    const std::pair<ControlCommand, const char *> names[] = {{ControlCommand::Start, "Start"},
                                                             {ControlCommand::Stop, "Stop"},
                                                             {ControlCommand::Toggle, "Toggle"},
                                                             {ControlCommand::Show, "Show"}};
    // Both directions are checked against one table, so a name changed on one side only is
    // noticed.
    for (const auto &[command, name] : names) {
        EXPECT_EQ(commandName(command), name);
        EXPECT_EQ(commandNamed(name), command);
    }
    // An unknown name gives nullopt, and case counts: "start" is not "Start".
    EXPECT_EQ(commandNamed("start"), std::nullopt);
    EXPECT_EQ(commandNamed(""), std::nullopt);
}

} // namespace
