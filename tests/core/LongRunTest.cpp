/*
 * Puts the tracker through one very long run and through very many short ones, checking that
 * memory stays level and that no second is lost. Resident memory is read before and after each
 * loop and may grow by less than 1024 kB, where it can be measured at all.
 */
#include "TaskEntry.h"
#include "TaskLists.h"
#include "Tracker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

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

// The second number in statm is the resident size in pages, and the factor counts a page as 4 kB.
long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

TEST(LongRun, TenMillionTicksKeepTheMemoryAndTheCount)
{
    TaskList tasks = taskListOf({"Fix @ 100"}, 0);
    Tracker tracker(tasks);
    tracker.start();
    const long before = residentKilobytes();
    for (long long n = 0; n < 10'000'000; ++n)
        tracker.tick();
    if (MemoryIsMeasurable) {
        EXPECT_LT(residentKilobytes() - before, 1024) << "memory grew during the run";
    }
    // 10,000,000 seconds are 2777 hours with 2800 seconds left, which is 46:40. The 100 seconds
    // stored before make the total 2777:48:20.
    EXPECT_EQ(tracker.displayText(), "2777:46:40");
    EXPECT_EQ(tracker.stop().runSeconds, 10'000'000);
    EXPECT_EQ(linesOf(tracker.tasks())[0], "Fix @ 10000100");
    EXPECT_EQ(tracker.totalText(), "2777:48:20");
}

TEST(LongRun, HundredThousandCyclesKeepTheTotalExactThenSaturate)
{
    TaskList tasks = TaskList::designDefault();
    Tracker tracker(tasks);
    long long expected = 0;
    const long before = residentKilobytes();
    for (int cycle = 0; cycle < 100'000; ++cycle) {
        tracker.start();
        // Runs last 0 to 6 seconds in turn, so stops without a tick are covered too; the sum
        // reaches 299995.
        const int seconds = cycle % 7;
        for (int s = 0; s < seconds; ++s)
            tracker.tick();
        const std::int32_t total = tracker.stop().newTotal;
        expected += seconds;
        // An assertion ends the test at the first wrong cycle, as later ones would fail as well.
        ASSERT_EQ(total, expected) << "cycle " << cycle;
    }
    if (MemoryIsMeasurable) {
        EXPECT_LT(residentKilobytes() - before, 1024) << "memory grew over the cycles";
    }
    EXPECT_EQ(TaskEntry::fromLine(tracker.tasks().lines()[0]).total(), expected);

    // Near the end of the range the total stays at its end instead of wrapping.
    tracker.tasks().replaceSelected(TaskEntry::lineWithTotal(
        CodePageText("My work"), std::numeric_limits<std::int32_t>::max() - 2));
    // Starting 2 below the maximum, the first cycle lands exactly on 2147483647 and the next two
    // must leave it there.
    std::int32_t total = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        tracker.start();
        tracker.tick();
        tracker.tick();
        total = tracker.stop().newTotal;
    }
    EXPECT_EQ(total, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(linesOf(tracker.tasks())[0], "My work @ 2147483647");
}

} // namespace
