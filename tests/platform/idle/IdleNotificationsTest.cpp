/*
 * Replays compositor events and questions against IdleNotifications on invented points in time, so
 * no real clock or waiting is involved. An idle event sets the last input one timeout before
 * itself, and a question gives the whole seconds since then, or 0 when nobody is known to be idle.
 * The second half checks idleSecondsFromAnswer, which turns a raw answer in seconds or
 * milliseconds into the same kind of count. Both stop at the largest 32-bit value instead of
 * wrapping.
 */
#include "IdleNotifications.h"
#include "IdleSource.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The largest count that can be given, 4294967295 seconds.
constexpr std::uint32_t Most = std::numeric_limits<std::uint32_t>::max();

// One thing that happens to the source at a time on the monotonic clock: an
// event from the compositor, or a question from the inactivity check with the
// answer it must get.
struct Step
{
    enum Kind
    {
        Idle,
        Resume,
        Lose,
        Ask
    } kind;
    std::int64_t ms;
    // Events leave this at 0 and never read it; only Ask compares it.
    std::uint32_t expected = 0;
};

struct EventCase
{
    std::string name;
    std::chrono::milliseconds timeout;
    std::vector<Step> steps;
};

void PrintTo(const EventCase &c, std::ostream *os)
{
    *os << c.name;
}

class IdleNotificationsTest : public testing::TestWithParam<EventCase>
{
};

// The shift is the same for all steps, so it cancels out in every difference, and taking a timeout
// off an early event stays well after the origin.
IdleNotifications::TimePoint at(std::int64_t ms)
{
    // Far from the clock's origin, as a machine that has been up a while.
    return IdleNotifications::TimePoint(std::chrono::hours(1000) + std::chrono::milliseconds(ms));
}

TEST_P(IdleNotificationsTest, GivesTheSecondsSinceTheLastInput)
{
    // One object lives through the whole case, so each answer depends on all the steps before it.
    IdleNotifications idle(GetParam().timeout);
    for (const Step &step : GetParam().steps) {
        switch (step.kind) {
        case Step::Idle:
            idle.idled(at(step.ms));
            break;
        case Step::Resume:
            // Neither this nor the loss takes a time, so the ms of those steps only shows the
            // reader when they happen.
            idle.resumed();
            break;
        case Step::Lose:
            idle.lose();
            break;
        case Step::Ask:
            EXPECT_EQ(idle.idleSeconds(at(step.ms)), step.expected)
                << "asked at " << step.ms << " ms";
            break;
        }
    }
}

// Seconds are cut, not rounded: with a timeout of 1000 an idle event at 1000 puts the last input
// at 0, and 1999 still gives 1. After a resume, an idle event at 7000 means a last input at 6000,
// so 17500 gives 11. In the repeated case a second event that counted would move the last input to
// 8000 and give 2 instead of 10. A question before the last input gives 0, where an unsigned
// difference would be huge. After a loss, later idle events are ignored.
INSTANTIATE_TEST_SUITE_P(
    Events, IdleNotificationsTest,
    testing::Values(EventCase{"NoEventYetIsNotIdle", 1000ms, {{Step::Ask, 0}, {Step::Ask, 600000}}},
                    // The idle event comes one timeout after the last input at 0.
                    EventCase{"IdleCountsFromOneTimeoutBeforeTheEvent",
                              1000ms,
                              {{Step::Idle, 1000},
                               {Step::Ask, 1000, 1},
                               {Step::Ask, 1999, 1},
                               {Step::Ask, 2000, 2},
                               {Step::Ask, 120999, 120},
                               {Step::Ask, 121000, 121}}},
                    EventCase{"ALongerTimeoutReachesFurtherBack",
                              5000ms,
                              {{Step::Idle, 5000}, {Step::Ask, 5000, 5}, {Step::Ask, 125999, 125}}},
                    EventCase{"ResumedIsNoIdleTime",
                              1000ms,
                              {{Step::Idle, 1000},
                               {Step::Ask, 11000, 11},
                               {Step::Resume, 11500},
                               {Step::Ask, 11500, 0},
                               {Step::Ask, 60000, 0}}},
                    EventCase{"IdleAgainCountsFromTheNewLastInput",
                              1000ms,
                              {{Step::Idle, 1000},
                               {Step::Resume, 5000},
                               {Step::Idle, 7000},
                               {Step::Ask, 7000, 1},
                               {Step::Ask, 17500, 11}}},
                    EventCase{"ARepeatedIdleEventMovesNothing",
                              1000ms,
                              {{Step::Idle, 1000}, {Step::Idle, 9000}, {Step::Ask, 10000, 10}}},
                    EventCase{"ACompositorThatGoesAwayReportsNothing",
                              1000ms,
                              {{Step::Idle, 1000},
                               {Step::Ask, 10000, 10},
                               {Step::Lose, 10000},
                               {Step::Ask, 20000, 0},
                               {Step::Idle, 21000},
                               {Step::Ask, 30000, 0}}},
                    EventCase{"AClockBeforeTheLastInputIsNoIdleTime",
                              1000ms,
                              {{Step::Idle, 5000}, {Step::Ask, 3000, 0}, {Step::Ask, 4000, 0}}},
                    EventCase{"AVeryLongIdleTimeIsCappedAtTheLargestCount",
                              1000ms,
                              {{Step::Idle, 1000},
                               {Step::Ask, std::int64_t{Most} * 1000 - 1, Most - 1},
                               {Step::Ask, (std::int64_t{Most} + 5) * 1000, Most}}}),
    [](const testing::TestParamInfo<EventCase> &info) { return info.param.name; });

struct AnswerCase
{
    std::string name;
    // Empty when the question failed, which reads as 0 seconds, so an error never makes the user
    // look idle.
    std::optional<std::uint64_t> value;
    IdleUnit unit;
    std::uint32_t expected;
};

void PrintTo(const AnswerCase &c, std::ostream *os)
{
    *os << c.name;
}

class IdleAnswerTest : public testing::TestWithParam<AnswerCase>
{
};

TEST_P(IdleAnswerTest, ReadsTheAnswerInItsUnit)
{
    EXPECT_EQ(idleSecondsFromAnswer(GetParam().value, GetParam().unit), GetParam().expected);
}

// 121999 ms gives 121, as the remainder is dropped. The limit must be applied while the value
// still has 64 bits: Most + 1 cut to 32 bits would be 0. The largest 64-bit number of milliseconds
// is beyond the count even after the division by 1000, so it gives Most too.
INSTANTIATE_TEST_SUITE_P(
    Answers, IdleAnswerTest,
    testing::Values(
        AnswerCase{"ErrorInMilliseconds", std::nullopt, IdleUnit::Milliseconds, 0},
        AnswerCase{"ErrorInSeconds", std::nullopt, IdleUnit::Seconds, 0},
        AnswerCase{"ZeroMilliseconds", 0, IdleUnit::Milliseconds, 0},
        AnswerCase{"JustUnderASecond", 999, IdleUnit::Milliseconds, 0},
        AnswerCase{"OneSecondInMilliseconds", 1000, IdleUnit::Milliseconds, 1},
        AnswerCase{"MillisecondsAreNotSeconds", 121999, IdleUnit::Milliseconds, 121},
        AnswerCase{"Seconds", 121, IdleUnit::Seconds, 121},
        AnswerCase{"LargestSeconds", Most, IdleUnit::Seconds, Most},
        AnswerCase{"SecondsBeyondTheCount", std::uint64_t{Most} + 1, IdleUnit::Seconds, Most},
        AnswerCase{"MillisecondsBeyondTheCount", std::numeric_limits<std::uint64_t>::max(),
                   IdleUnit::Milliseconds, Most}),
    [](const testing::TestParamInfo<AnswerCase> &info) { return info.param.name; });

} // namespace
