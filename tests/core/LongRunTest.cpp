#include "RunSteps.h"
#include "TaskEntry.h"
#include "TickSchedule.h"
#include "Tracker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

using namespace std::chrono_literals;

namespace {

// The steps of a run that keep nothing but the last log line, so that memory
// use shows the tracker's own.
class CountingSteps : public RunSteps
{
public:
    long long ticks = 0;
    std::int32_t lastRun = 0;
    std::int32_t lastTotal = 0;

    void startSound() override {}
    void setTickTimerEnabled(bool) override {}
    void setReminderEnabled(bool) override {}
    void setTrayHint(const std::string &) override { ++ticks; }
    void notificationCheck() override {}
    void inactivityCheck() override {}
    void stopSound() override {}
    bool saveSettings() override { return true; }
    bool appendLogLine(const std::string &, std::int32_t run, std::int32_t total) override
    {
        lastRun = run;
        lastTotal = total;
        return true;
    }
};

// Under AddressSanitizer freed memory stays in quarantine, so resident memory
// says nothing about growth there; LeakSanitizer watches for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MemoryIsMeasurable = false;
#else
constexpr bool MemoryIsMeasurable = true;
#endif
#else
constexpr bool MemoryIsMeasurable = true;
#endif

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

TEST(LongRun, TenMillionTicksOnAFakeClock)
{
    CountingSteps steps;
    Tracker tracker(steps, [] {
        TaskList list;
        list.setLines({"Fix @ 100"});
        list.select(0);
        return list;
    }());
    TickSchedule schedule(1000ms);
    TickSchedule::TimePoint now{};
    schedule.start(now);
    tracker.start();
    const long before = residentKilobytes();
    std::uint32_t jitter = 1;
    for (long long n = 0; n < 10'000'000; ++n) {
        // Each wake-up comes late by up to 0.9 s; none is ever lost.
        jitter = jitter * 1664525u + 1013904223u;
        now = schedule.nextDue() + std::chrono::milliseconds(jitter % 900);
        ASSERT_TRUE(schedule.takeDueTick(now));
        tracker.tick();
    }
    if (MemoryIsMeasurable) {
        EXPECT_LT(residentKilobytes() - before, 1024) << "memory grew during the run";
    }
    EXPECT_EQ(steps.ticks, 10'000'000);
    EXPECT_EQ(tracker.displayText(), "2777:46:40");
    tracker.stop();
    EXPECT_EQ(steps.lastRun, 10'000'000);
    EXPECT_EQ(tracker.tasks().lines()[0], "Fix @ 10000100");
    EXPECT_EQ(tracker.totalText(), "2777:48:20");
}

TEST(LongRun, HundredThousandCyclesKeepTheTotalExactThenSaturate)
{
    CountingSteps steps;
    Tracker tracker(steps);
    long long expected = 0;
    const long before = residentKilobytes();
    for (int cycle = 0; cycle < 100'000; ++cycle) {
        tracker.start();
        const int seconds = cycle % 7;
        for (int s = 0; s < seconds; ++s)
            tracker.tick();
        tracker.stop();
        expected += seconds;
        ASSERT_EQ(steps.lastTotal, expected) << "cycle " << cycle;
    }
    if (MemoryIsMeasurable) {
        EXPECT_LT(residentKilobytes() - before, 1024) << "memory grew over the cycles";
    }
    EXPECT_EQ(TaskEntry::fromLine(tracker.tasks().lines()[0]).total(), expected);

    // Near the end of the range the total stays at its end instead of wrapping.
    tracker.tasks().replaceSelected(
        TaskEntry::lineWithTotal("My work", std::numeric_limits<std::int32_t>::max() - 2));
    for (int cycle = 0; cycle < 3; ++cycle) {
        tracker.start();
        tracker.tick();
        tracker.tick();
        tracker.stop();
    }
    EXPECT_EQ(steps.lastTotal, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tracker.tasks().lines()[0], "My work @ 2147483647");
}

} // namespace
