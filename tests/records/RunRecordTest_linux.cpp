#include "RunRecord.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const LocalTime Started{2026, 12, 30, 9, 15, 0};

TEST(RunRecord, TheCountReachesTheFileOnceAPeriodInPlace)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run", 60);
    record.begin(2, "Fix @ 100", Started);
    const std::uint64_t size = std::filesystem::file_size(record.path());
    const auto inodeOf = [&] {
        struct stat st = {};
        stat(record.path().c_str(), &st);
        return st.st_ino;
    };
    const auto inode = inodeOf();
    for (std::int32_t tick = 1; tick <= 150; ++tick) {
        record.tick(tick);
        const std::int32_t expected = tick / 60 * 60;
        ASSERT_EQ(record.read()->ticks, expected) << "tick " << tick;
    }
    EXPECT_EQ(std::filesystem::file_size(record.path()), size);
    EXPECT_EQ(inodeOf(), inode); // written over in place, not replaced
    EXPECT_EQ(*record.read(), (RunRecord::Run{2, "Fix @ 100", Started, 120}));
    // An hour of ticks writes sixty counts of ten digits: well under 10 KB.
    EXPECT_LT(size + 60 * 10, 10 * 1024u);
    record.remove();
    EXPECT_FALSE(std::filesystem::exists(record.path()));
    EXPECT_EQ(record.read(), std::nullopt);
}

// A child ticks fast with a short period and is killed at a random moment;
// the record it leaves must hold the run up to one period plus one tick.
TEST(RunRecord, AKillLosesAtMostOnePeriodAndOneTick)
{
    constexpr std::int32_t Period = 5;
    auto *reached = static_cast<volatile std::int32_t *>(mmap(
        nullptr, sizeof(std::int32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(reached, MAP_FAILED);
    std::mt19937 random(20261230);
    for (int round = 0; round < 15; ++round) {
        TempDirectory dir;
        *reached = -1;
        const pid_t pid = fork();
        if (pid == 0) {
            RunRecord record(dir / "hourwick.run", Period);
            record.begin(0, "Fix @ 10", Started);
            *reached = 0;
            for (std::int32_t tick = 1;; ++tick) {
                record.tick(tick);
                *reached = tick;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        while (*reached < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::int32_t last = *reached;
        const std::optional<RunRecord::Run> left = RunRecord(dir / "hourwick.run").read();
        ASSERT_TRUE(left) << "round " << round;
        // The tick after the last one counted may already be in the file.
        EXPECT_LE(left->ticks, last + 1) << "round " << round;
        EXPECT_GE(left->ticks, last - Period - 1) << "round " << round;
        EXPECT_EQ(left->lineText, "Fix @ 10");
    }
    munmap(const_cast<std::int32_t *>(reached), sizeof(std::int32_t));
}

} // namespace
