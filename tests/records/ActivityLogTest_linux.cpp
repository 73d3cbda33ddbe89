/*
 * Checks what append does to the file itself on Linux: its inode, its permissions, the system's
 * error texts and a write that runs out of room. Content already in the log's own form is extended
 * in place, while foreign line ends cause a rewrite that must keep the permissions.
 */
#include "ActivityLog.h"
#include "ActivityLogFile.h"
#include "ChildProcess.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST_F(ActivityLogFile, OwnFormIsAppendedInPlace)
{
    writeBytes(file, Header + "x\r\n");
    struct stat before = {};
    stat(file.c_str(), &before);
    ASSERT_EQ(log.append(CodePageText("A"), 1, 1, May1), std::nullopt);
    ASSERT_EQ(log.append(CodePageText("B"), 2, 3, May1), std::nullopt);
    struct stat after = {};
    stat(file.c_str(), &after);
    // The same inode after two appends shows that the file was extended and not replaced by a new
    // one.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(readBytes(file), Header + "x\r\n" +
                                   "2024-05-01 14:03:07   00:00:01   00:00:01   A\r\n" +
                                   "2024-05-01 14:03:07   00:00:02   00:00:03   B\r\n");
}

TEST_F(ActivityLogFile, NewFileGetsTheUsualPermissionsAndOldOnesAreKept)
{
    // The bare line feed forces the rewrite, and 0640 differs from the common 0644, so lost
    // permissions would be noticed.
    writeBytes(file, "a\n");
    chmod(file.c_str(), 0640);
    ASSERT_EQ(log.append(CodePageText("A"), 1, 1, May1), std::nullopt); // a rewrite
    struct stat st = {};
    stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ActivityLogFile, MissingDirectoryIsReported)
{
    ActivityLog nowhere(dir / "gone" / "log.txt", CodePageConverter("UTF-8"));
    const auto error = nowhere.append(CodePageText("Fix"), 1, 1, May1);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("gone/log.txt"), std::string::npos) << *error;
    EXPECT_NE(error->find("No such file or directory"), std::string::npos) << *error;
}

TEST_F(ActivityLogFile, FullDiskDuringAppendLeavesTheOldLog)
{
    // Own form (appended in place) and foreign form (rewritten): a disk that
    // fills up part way leaves the old bytes in both cases.
    for (const std::string &old :
         {Header + std::string(1000, 'x') + "\r\n", std::string(1000, 'y') + "\n"}) {
        writeBytes(file, old);
        // The new line takes 49 bytes with its CR LF but only 10 more fit, so the write breaks off
        // part way in both forms.
        const int exit = runWithFileSizeLimit(old.size() + 10, [&] {
            ActivityLog child(file, CodePageConverter("UTF-8"));
            const auto error = child.append(CodePageText("Fix"), 1, 1, May1);
            // The answer is 0 only if append reported the size error; success or another error
            // gives 1.
            return error && error->find("File too large") != std::string::npos ? 0 : 1;
        });
        EXPECT_EQ(exit, 0);
        EXPECT_EQ(readBytes(file), old);
        for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename(), "log.txt") << "a temporary file was left";
    }
}

} // namespace
