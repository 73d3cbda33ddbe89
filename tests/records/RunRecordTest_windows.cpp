#include "ChildProgram_windows.h"
#include "RunRecord.h"
#include "TaskLists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

constexpr char TickerRole[] = "record-ticker";
constexpr char RecordVariable[] = "HOURWICK_TEST_RECORD";
const LocalTime Started{2026, 12, 30, 9, 15, 0, 1798622100};

// Where the ticker tells the last tick it wrote: a page both processes map,
// named after the record (a name that holds no backslash).
volatile LONG *sharedTick(const std::string &file)
{
    std::string name = "hourwick-test-tick." + file;
    for (char &c : name)
        c = c == '\\' || c == ':' ? '_' : c;
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(LONG), name.c_str());
    return static_cast<volatile LONG *>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LONG)));
}

// The ticker begins a record and ticks as fast as it can, flushing every
// fifth tick, until it is ended from outside.
[[maybe_unused]] const bool startedAsTicker = [] {
    if (ChildProgram::role() != TickerRole)
        return false;
    const std::string file = std::getenv(RecordVariable);
    volatile LONG *reached = sharedTick(file);
    RunRecord record(file, 5);
    record.begin(taskListOf({"Fix @ 10"}, 0), Started);
    for (LONG tick = 1;; ++tick) {
        record.tick(tick, Started);
        *reached = tick;
        Sleep(1);
    }
}();

// What the system holds of the record when its program is ended at a random
// moment is the run up to its last tick, or the one after it.
TEST(RunRecordOnWindows, AnEndedProgramLosesAtMostOneTick)
{
    std::mt19937 random(20261230);
    for (int round = 0; round < 5; ++round) {
        TempDirectory dir;
        const std::string file = (dir / "hourwick.run").string();
        volatile LONG *reached = sharedTick(file);
        ASSERT_NE(reached, nullptr);
        *reached = 0;
        ChildProgram ticker(TickerRole, {{RecordVariable, file}});
        for (int wait = 0; *reached < 3 && wait < 30000; ++wait)
            Sleep(1);
        ASSERT_GE(*reached, 3) << "round " << round << ": " << ticker.errorOutput();
        Sleep(random() % 200);
        ticker.terminate(1);
        const LONG last = *reached;
        const std::optional<RunRecord::Contents> left =
            RunRecord::parse(readBytes(dir / "hourwick.run"));
        ASSERT_TRUE(left && left->run) << "round " << round;
        EXPECT_GE(left->run->ticks, last) << "round " << round;
        EXPECT_LE(left->run->ticks, last + 1) << "round " << round;
    }
}

} // namespace
