/*
 * Checks on Linux what a run record leaves in its file and on the disk. The fsync and fdatasync
 * defined here take the place of the C library's for this program; both pass through countedFlush,
 * which counts the flush by path and then performs it. One test reads those counts beside the
 * file's contents, one kills a ticking child and compares the file with a tick number kept in
 * shared memory, and one puts a pipe where the record belongs.
 */
#include "RunRecord.h"
#include "TaskLists.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dlfcn.h>
#include <map>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The last field is 9:15 of that day in UTC, as seconds since 1970. The tick test advances that
// field alone.
const LocalTime Started{2026, 12, 30, 9, 15, 0, 1798622100};

// What reaches the disk: every fsync and fdatasync of this program, by the
// path of the file flushed, seen on its way to the system.
std::map<std::string, int> flushes;

std::string pathOf(int fd)
{
    char target[4096];
    // readlink adds no terminating zero, so the returned length bounds the string. On failure the
    // flush is counted under an empty path.
    const ssize_t n =
        readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

int countedFlush(const char *name, int fd)
{
    using Flush = int (*)(int);
    // RTLD_NEXT finds the definition after this program's own; a plain call by name would come
    // back here without end.
    const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, name));
    ++flushes[pathOf(fd)];
    return flush(fd);
}

} // namespace

extern "C" int fsync(int fd)
{
    return countedFlush("fsync", fd);
}

extern "C" int fdatasync(int fd)
{
    return countedFlush("fdatasync", fd);
}

namespace {

TEST(RunRecord, TheCountReachesTheFileAtEveryTickAndTheDiskOnceAPeriod)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run", 60);
    record.begin(taskListOf({"My work", "Fix @ 100"}, 1), Started);
    const auto inodeOf = [&] {
        struct stat st = {};
        stat(record.path().c_str(), &st);
        return st.st_ino;
    };
    const auto inode = inodeOf();
    // The links in /proc/self/fd show resolved paths, so the key must be resolved too, in case the
    // temporary folder is reached through a symbolic link.
    const std::string file = std::filesystem::canonical(record.path()).string();
    // Flushes made by begin stay out of the count.
    flushes.clear();
    for (std::int32_t tick = 1; tick <= 150; ++tick) {
        LocalTime now = Started;
        now.secondsSinceEpoch += tick;
        record.tick(tick, now);
        const std::optional<RunRecord::Contents> read = RunRecord::parse(readBytes(record.path()));
        ASSERT_TRUE(read && read->run) << "tick " << tick;
        ASSERT_EQ(read->run->ticks, tick);
        ASSERT_EQ(read->run->written, Started.secondsSinceEpoch + tick);
        // Whole division: 0 up to tick 59, 1 from 60, 2 from 120. Indexing also creates the entry,
        // so a final size of 1 means no other path was flushed.
        ASSERT_EQ(flushes[file], tick / 60) << "tick " << tick;
    }
    EXPECT_EQ(inodeOf(), inode); // written over in place, not replaced
    // An hour of ticks puts sixty blocks on the disk.
    EXPECT_EQ(flushes.size(), 1u);
}

// A child ticks fast and is killed at a random moment: what the system holds
// of the record is the run up to the last tick, or the one after it.
TEST(RunRecord, AKillLosesAtMostOneTick)
{
    // After fork the child writes to its own copy of ordinary memory; a shared mapping stays
    // common to both processes.
    auto *reached = static_cast<volatile std::int32_t *>(mmap(
        nullptr, sizeof(std::int32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(reached, MAP_FAILED);
    std::mt19937 random(20261230);
    for (int round = 0; round < 15; ++round) {
        TempDirectory dir;
        *reached = -1;
        const pid_t pid = fork();
        if (pid == 0) {
            RunRecord record(dir / "hourwick.run", 5);
            record.begin(taskListOf({"Fix @ 10"}, 0), Started);
            *reached = 0;
            for (std::int32_t tick = 1;; ++tick) {
                // The record is written before the number is published. A kill between the two
                // leaves, say, 8 in the file and 7 in the page, hence the margin of one.
                record.tick(tick, Started);
                *reached = tick;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        // The page holds -1 until begin has returned, so the kill cannot come before there is a
        // run to find.
        while (*reached < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::int32_t last = *reached;
        const std::optional<RunRecord::Contents> left =
            RunRecord::parse(readBytes(dir / "hourwick.run"));
        ASSERT_TRUE(left && left->run) << "round " << round;
        EXPECT_GE(left->run->ticks, last) << "round " << round;
        EXPECT_LE(left->run->ticks, last + 1) << "round " << round;
        EXPECT_EQ(left->run->lineText, "Fix @ 10");
    }
    munmap(const_cast<std::int32_t *>(reached), sizeof(std::int32_t));
}

TEST(RunRecord, WhatIsNotItsOwnFileIsNeverRemovedOrReplaced)
{
    TempDirectory dir;
    RunRecord record(dir / "hourwick.run");
    // Nothing reads this pipe, so a blocking open for writing would hang the test instead of
    // failing it.
    ASSERT_EQ(mkfifo(record.path().c_str(), 0600), 0);
    const TaskList tasks = TaskList::designDefault();
    record.begin(tasks, Started);
    record.tick(1, Started);
    record.endRun(tasks);
    record.saved();
    EXPECT_TRUE(std::filesystem::is_fifo(record.path()));
}

} // namespace
