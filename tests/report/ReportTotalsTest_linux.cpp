// Runs across the changes of summer time in real zones, read through the
// system's time zone database with TZ set for the test.
#include "ReportLogs.h"
#include "ScopedTimeZone_linux.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <time.h>

using namespace std::chrono;

namespace {

// A row for the real zones. Unlike the cases on simulated zones it writes its log line out as
// text, so the reading of the columns is tested along with the split.
struct ZoneCase
{
    const char *name;
    // The zone's name in the time zone database, used both as a path under /usr/share/zoneinfo and
    // as the value of TZ.
    const char *zone;
    // Stop, length, the task's total and its name, without the line end, which the test adds. The
    // expected days follow from the stop and the length.
    std::string line;
    Period period;
    // By day, the seconds of the one task.
    std::vector<std::pair<local_days, long long>> days;
    friend void PrintTo(const ZoneCase &c, std::ostream *os) { *os << c.name; }
};

// The plain TESTs below use the same suite name but not this class. That works because the
// parameterized tests are registered under the name Cases/InARealZone, so one suite doesn't get
// two fixtures.
class InARealZone : public testing::TestWithParam<ZoneCase>
{
};

TEST_P(InARealZone, ARunIsSplitAtTheMidnightsOfItsRealSeconds)
{
    const ZoneCase &c = GetParam();
    // The C library takes an unknown zone for UTC without an error, so a missing database would
    // show up as puzzling sums. ASSERT leaves the test here, before TZ is touched.
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / c.zone))
        << "the time zones (Debian's tzdata) are missing";
    const ScopedTimeZone zone(c.zone);
    // LocalZone is made after TZ is set and while the scoped zone is alive. It is a temporary that
    // ends with this statement, so what is read from totals later must not need it.
    const ReportTotals totals = totalsOf(LogHeader + c.line + "\r\n", c.period, LocalZone());
    std::vector<std::pair<local_days, long long>> days;
    // The log has a single line, so the first task is the one to look at; at(0) throws should a
    // day come without one.
    for (const ReportTotals::Day &d : totals.days())
        days.emplace_back(d.date, d.tasks.at(0).time.count());
    EXPECT_EQ(days, c.days);
}

// NewYorkStopInsideTheRepeatedHour stops at 01:30, which the clock shows twice, after 3 hours. The
// first 01:30 is meant: 5400 seconds since midnight, and 5400 left for the day before; the second
// would give 9000 and 1800. KyivClockSetBackFromMidnight goes back 72 hours: 43200 + 86400 + 90000
// + 39600 = 259200, with the repeated hour on 30 September.
INSTANTIATE_TEST_SUITE_P(
    Cases, InARealZone,
    testing::Values(
        // Summer time ends at 04:00, which becomes 03:00: a run that began
        // at 23:00 summer time.
        ZoneCase{"KyivAutumn",
                 "Europe/Kyiv",
                 "2024-10-27 05:00:00   07:00:00   07:00:00   Fix",
                 Period::all(),
                 {{date(2024, 10, 26), 3600}, {date(2024, 10, 27), 21600}}},
        ZoneCase{
            "KyivDayOfTwentyFiveHours",
            "Europe/Kyiv",
            "2024-10-28 01:00:00   50:00:00   50:00:00   Fix",
            Period::all(),
            {{date(2024, 10, 26), 86400}, {date(2024, 10, 27), 90000}, {date(2024, 10, 28), 3600}}},
        ZoneCase{"KyivDayOfTwentyFiveHoursAsThePeriod",
                 "Europe/Kyiv",
                 "2024-10-28 01:00:00   50:00:00   50:00:00   Fix",
                 Period::dayOf(date(2024, 10, 27)),
                 {{date(2024, 10, 27), 90000}}},
        ZoneCase{"KyivStopInsideTheRepeatedHour",
                 "Europe/Kyiv",
                 "2024-10-27 03:30:00   04:00:00   04:00:00   Fix",
                 Period::all(),
                 {{date(2024, 10, 26), 1800}, {date(2024, 10, 27), 12600}}},
        // Summer time begins at 03:00, which becomes 04:00: a run that began
        // at 23:00.
        ZoneCase{"KyivSpring",
                 "Europe/Kyiv",
                 "2024-03-31 07:00:00   07:00:00   07:00:00   Fix",
                 Period::all(),
                 {{date(2024, 3, 30), 3600}, {date(2024, 3, 31), 21600}}},
        ZoneCase{"KyivStopInsideTheSkippedHour",
                 "Europe/Kyiv",
                 "2024-03-31 03:30:00   04:00:00   04:00:00   Fix",
                 Period::all(),
                 {{date(2024, 3, 30), 3600}, {date(2024, 3, 31), 10800}}},
        // Summer time ends at 02:00, which becomes 01:00.
        ZoneCase{"NewYorkAutumn",
                 "America/New_York",
                 "2024-11-03 05:00:00   07:00:00   07:00:00   Fix",
                 Period::all(),
                 {{date(2024, 11, 2), 3600}, {date(2024, 11, 3), 21600}}},
        ZoneCase{
            "NewYorkDayOfTwentyFiveHours",
            "America/New_York",
            "2024-11-04 01:00:00   50:00:00   50:00:00   Fix",
            Period::all(),
            {{date(2024, 11, 2), 86400}, {date(2024, 11, 3), 90000}, {date(2024, 11, 4), 3600}}},
        ZoneCase{"NewYorkStopInsideTheRepeatedHour",
                 "America/New_York",
                 "2024-11-03 01:30:00   03:00:00   03:00:00   Fix",
                 Period::all(),
                 {{date(2024, 11, 2), 5400}, {date(2024, 11, 3), 5400}}},
        // Summer time begins at 02:00, which becomes 03:00.
        ZoneCase{"NewYorkSpring",
                 "America/New_York",
                 "2024-03-10 05:00:00   05:00:00   05:00:00   Fix",
                 Period::all(),
                 {{date(2024, 3, 9), 3600}, {date(2024, 3, 10), 14400}}},
        ZoneCase{
            "NewYorkDayOfTwentyThreeHours",
            "America/New_York",
            "2024-03-11 01:00:00   48:00:00   48:00:00   Fix",
            Period::all(),
            {{date(2024, 3, 9), 86400}, {date(2024, 3, 10), 82800}, {date(2024, 3, 11), 3600}}},
        ZoneCase{"NewYorkStopInsideTheSkippedHour",
                 "America/New_York",
                 "2024-03-10 02:30:00   04:00:00   04:00:00   Fix",
                 Period::all(),
                 {{date(2024, 3, 9), 7200}, {date(2024, 3, 10), 7200}}},
        // Summer time ended at midnight: 1 October 1981 00:00 became 23:00
        // on the 30th of September again.
        ZoneCase{"KyivClockSetBackFromMidnight",
                 "Europe/Kyiv",
                 "1981-10-02 12:00:00   72:00:00   72:00:00   Fix",
                 Period::all(),
                 {{date(1981, 9, 29), 39600},
                  {date(1981, 9, 30), 90000},
                  {date(1981, 10, 1), 86400},
                  {date(1981, 10, 2), 43200}}},
        // The 30th of December 2011 never happened there.
        ZoneCase{"ApiaSkippedDay",
                 "Pacific/Apia",
                 "2011-12-31 02:00:00   04:00:00   04:00:00   Fix",
                 Period::all(),
                 {{date(2011, 12, 29), 7200}, {date(2011, 12, 31), 7200}}}),
    [](const testing::TestParamInfo<ZoneCase> &info) { return std::string(info.param.name); });

// Minute by minute across the changes of 2024: every instant reads as a
// local time whose instant is no later than it and reads the same.
TEST(InARealZone, EveryLocalTimeReadsBackAroundAChange)
{
    const struct
    {
        const char *zone;
        // The first second of the new offset, in UTC: 04:00 summer time in Kyiv is 01:00 UTC,
        // 02:00 summer time in New York is 06:00 UTC.
        sys_seconds change;
    } changes[] = {{"Europe/Kyiv", utc(2024, 3, 31, 1)},
                   {"Europe/Kyiv", utc(2024, 10, 27, 1)},
                   {"America/New_York", utc(2024, 3, 10, 7)},
                   {"America/New_York", utc(2024, 11, 3, 6)}};
    for (const auto &c : changes) {
        const ScopedTimeZone scoped(c.zone);
        const LocalZone zone;
        // One second later reads one second later except at a change: on 31 March in Kyiv 02:59:59
        // is followed by 04:00:00. Without this check the loop below would pass in a zone with no
        // change at all and prove nothing.
        EXPECT_NE(zone.localOf(c.change - seconds(1)) + seconds(1), zone.localOf(c.change))
            << c.zone << ": no change of summer time there";
        for (sys_seconds t = c.change - hours(3); t < c.change + hours(3); t += minutes(1)) {
            const local_seconds local = zone.localOf(t);
            // In a repeated hour this is the earlier of two instants: 01:30 UTC on 27 October
            // reads 03:30 in Kyiv, and 03:30 leads back to 00:30 UTC. Hence "no later than" and
            // not "equal" in the check.
            const sys_seconds first = zone.instantOf(local);
            EXPECT_LE(first, t);
            EXPECT_EQ(zone.localOf(first), local);
        }
    }
}

// The local date and time of an instant, straight from the C library.
local_seconds libraryLocalTime(sys_seconds instant)
{
    const time_t t = instant.time_since_epoch().count();
    tm local{};
    // localtime_r isn't bound to look at TZ again, so the scoped zone must have made the library
    // take up the new value before this is called.
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, hence the + 1900 and + 1.
    return local_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday) +
           hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

// Random logs of whole minutes around each change of 2024, against a reader
// that goes minute by minute: a line's time is the first minute whose clock
// reads it or later, and each minute of a run counts on its own local date.
TEST(InARealZone, RandomLogsAgreeWithAMinuteByMinuteReading)
{
    const struct
    {
        const char *zone;
        local_days changes[2];
    } zones[] = {{"Europe/Kyiv", {date(2024, 3, 31), date(2024, 10, 27)}},
                 {"America/New_York", {date(2024, 3, 10), date(2024, 11, 3)}}};
    // A fixed seed, so a failure comes back on the next run. The generator goes on from zone to
    // zone and log to log: one more draw anywhere changes the logs after it.
    std::mt19937 random(20241027);
    for (const auto &z : zones) {
        const ScopedTimeZone scoped(z.zone);
        for (int log = 0; log < 100; ++log) {
            std::string text = LogHeader;
            // Keyed by date and task, so the comparison leaves out the order of tasks, which the
            // table of simulated cases checks.
            std::map<std::pair<local_days, std::string>, long long> expected;
            for (int line = 0; line < 5; ++line) {
                // Up to 36 hours to either side of the midnight that begins the day of the change,
                // so stops fall before and after the change, and inside a skipped or repeated hour
                // too.
                const local_seconds end =
                    local_seconds(z.changes[random() % 2]) +
                    minutes(std::uniform_int_distribution<int>(-36 * 60, 36 * 60)(random));
                // At most 30 hours, enough to touch three dates: a run that long stopping at 01:00
                // began at 19:00 two days before, where no change lies between.
                const minutes run(std::uniform_int_distribution<int>(1, 30 * 60)(random));
                const std::string task = random() % 2 ? "Fix" : "Mail";
                const year_month_day day(floor<days>(end));
                const hh_mm_ss clock(end - floor<days>(end));
                text +=
                    logLine({int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())),
                             int(clock.hours().count()), int(clock.minutes().count()), 0},
                            task, std::int32_t(seconds(run).count()));
                // The local reading is taken as if it were UTC and moved back 26 hours, more than
                // a zone is ahead of UTC, so the search starts before the answer. Going forward,
                // it meets the first of two equal readings first; for a skipped 03:30 it halts
                // where 02:59 is followed by 04:00.
                sys_seconds stop(end.time_since_epoch() - hours(26));
                while (libraryLocalTime(stop) < end)
                    stop += minutes(1);
                // The minute of the stop itself is left out, so a run that stops at midnight gives
                // nothing to the new day.
                for (sys_seconds at = stop - run; at < stop; at += minutes(1))
                    expected[{floor<days>(libraryLocalTime(at)), task}] += 60;
            }
            std::map<std::pair<local_days, std::string>, long long> counted;
            const ReportTotals totals = totalsOf(text, Period::all(), LocalZone());
            for (const ReportTotals::Day &d : totals.days()) {
                // Assigned, not added: a task is expected once per day. Tasks are numbers here,
                // and taskName turns them into the names used as keys.
                for (const ReportTotals::TaskDay &t : d.tasks)
                    counted[{d.date, totals.taskName(t.task)}] = t.time.count();
            }
            EXPECT_EQ(counted, expected) << z.zone << "\n" << text;
        }
    }
}

} // namespace
