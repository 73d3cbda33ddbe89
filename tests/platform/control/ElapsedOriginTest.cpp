#include "ElapsedOrigin.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// The state a service is told, at a moment of the system clock in
// microseconds since 1970.
struct Told
{
    bool running;
    std::int32_t elapsed;
    std::int64_t at;
};

struct OriginCase
{
    const char *name;
    // The state when the service is offered, then the states it is told.
    Told offered;
    std::vector<Told> told;
    // The origin after each state told, in microseconds since 1970.
    std::vector<std::int64_t> origins;
};

void PrintTo(const OriginCase &c, std::ostream *os)
{
    *os << c.name;
}

ElapsedOrigin::Clock::time_point at(std::int64_t microseconds)
{
    return ElapsedOrigin::Clock::time_point(std::chrono::microseconds(microseconds));
}

class ElapsedOriginTest : public testing::TestWithParam<OriginCase>
{
};

// A second, and the moment of Start in the cases.
constexpr std::int64_t S = 1'000'000;
constexpr std::int64_t T = 1'798'621'200 * S + 123'456;

TEST_P(ElapsedOriginTest, MovesOnlyWhenTheCountAndTheClockPart)
{
    const OriginCase &c = GetParam();
    ElapsedOrigin origin(c.offered.running, c.offered.elapsed, at(c.offered.at));
    ASSERT_EQ(c.told.size(), c.origins.size());
    std::int64_t before = origin.microsecondsSinceEpoch();
    EXPECT_EQ(before, c.offered.at - c.offered.elapsed * S);
    for (std::size_t i = 0; i < c.told.size(); ++i) {
        const bool moved = origin.update(c.told[i].running, c.told[i].elapsed, at(c.told[i].at));
        EXPECT_EQ(origin.microsecondsSinceEpoch(), c.origins[i]) << "after state " << i;
        EXPECT_EQ(moved, c.origins[i] != before) << "after state " << i;
        before = origin.microsecondsSinceEpoch();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ElapsedOriginTest,
    testing::Values(
        OriginCase{"StartSetsItToTheMicrosecond", {false, 0, T - 60 * S}, {{true, 0, T}}, {T}},
        OriginCase{"TicksOnTimeKeepIt",
                   {false, 0, T - 60 * S},
                   {{true, 0, T},
                    {true, 1, T + S + 3000},
                    {true, 2, T + 2 * S + 40},
                    {true, 3, T + 3 * S}},
                   {T, T, T, T}},
        // Less than a second late: the schedule is not started again.
        OriginCase{"ALateTickKeepsIt",
                   {false, 0, T - 60 * S},
                   {{true, 0, T}, {true, 1, T + 2 * S - 1}, {true, 2, T + 2 * S + 2000}},
                   {T, T, T}},
        // Between ticks the clock is ahead of the count, a late tick's more so.
        OriginCase{"ChangesBetweenTicksKeepIt",
                   {false, 0, T - 60 * S},
                   {{true, 0, T}, {true, 1, T + S}, {true, 1, T + 2 * S + S / 2}},
                   {T, T, T}},
        // The schedule starts again from the late tick: five seconds were not counted.
        OriginCase{"AStallMovesItOnce",
                   {false, 0, T - 60 * S},
                   {{true, 0, T},
                    {true, 1, T + S},
                    {true, 2, T + 7 * S + 500},
                    {true, 3, T + 8 * S + 600}},
                   {T, T, T + 5 * S + 500, T + 5 * S + 500}},
        // A whole second late: the schedule starts again from it, as from a stall.
        OriginCase{"ATickASecondLateMovesIt",
                   {false, 0, T - 60 * S},
                   {{true, 0, T}, {true, 1, T + S}, {true, 2, T + 3 * S}},
                   {T, T, T + S}},
        // The count stood still for the suspended minute; the clock did not.
        OriginCase{"ASuspendMovesItOnce",
                   {false, 0, T - 60 * S},
                   {{true, 0, T},
                    {true, 1, T + S + 900},
                    {true, 2, T + 62 * S + 900},
                    {true, 3, T + 63 * S + 100}},
                   {T, T, T + 60 * S + 900, T + 60 * S + 900}},
        OriginCase{"TheClockSetBackAnHourMovesIt",
                   {false, 0, T - 60 * S},
                   {{true, 0, T}, {true, 1, T + S}, {true, 2, T + 2 * S - 3600 * S}},
                   {T, T, T - 3600 * S}},
        OriginCase{"TheClockSetBackLessThanASecondKeepsIt",
                   {false, 0, T - 60 * S},
                   {{true, 0, T}, {true, 1, T + S / 2}},
                   {T, T}},
        OriginCase{
            "AStopKeepsTheRunsOrigin",
            {false, 0, T - 60 * S},
            {{true, 0, T}, {true, 1, T + S}, {false, 1, T + S + S / 2}, {false, 1, T + 3600 * S}},
            {T, T, T, T}},
        OriginCase{"ANextRunSetsItAgain",
                   {false, 0, T - 60 * S},
                   {{true, 0, T}, {true, 1, T + S}, {false, 1, T + 2 * S}, {true, 0, T + 100 * S}},
                   {T, T, T, T + 100 * S}},
        // The service offered while a run is on, then its next tick.
        OriginCase{"ARunOnWhenOffered", {true, 18, T}, {{true, 19, T + S + 5000}}, {T - 18 * S}},
        // At the end of the range the count stays: no tick tells where it stands.
        OriginCase{"ACountAtItsEndKeepsIt",
                   {true, INT32_MAX, T},
                   {{true, INT32_MAX, T + 5 * S}},
                   {T - std::int64_t(INT32_MAX) * S}}),
    [](const testing::TestParamInfo<OriginCase> &info) { return std::string(info.param.name); });

} // namespace
