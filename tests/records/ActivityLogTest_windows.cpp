#include "ActivityLog.h"
#include "ActivityLogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <windows.h>

namespace {

TEST_F(ActivityLogFile, MissingFolderIsReportedWithTheSystemsReason)
{
    const std::filesystem::path nowhere = dir / "gone" / "log.txt";
    ActivityLog missing(nowhere, CodePageConverter("UTF-8"));
    const auto error = missing.append(CodePageText("Fix"), 1, 1, May1);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(nowhere.string()), std::string::npos) << *error;
    std::string reason = error->substr(error->rfind(':'));
    std::transform(reason.begin(), reason.end(), reason.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(reason.find("path"), std::string::npos) << *error;
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

// Appending in place keeps the file itself; a viewer that has the log open
// and lets others write does not stand in the way of the next line.
TEST_F(ActivityLogFile, OwnFormIsAppendedInPlaceBesideAViewer)
{
    writeBytes(file, Header + "x\r\n");
    const auto before = FileStore::identify(file);
    ASSERT_TRUE(before);
    const HANDLE viewer = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
    const auto appended = log.append(CodePageText("A"), 1, 1, May1);
    CloseHandle(viewer);
    ASSERT_EQ(appended, std::nullopt);
    ASSERT_EQ(log.append(CodePageText("B"), 2, 3, May1), std::nullopt);
    const auto after = FileStore::identify(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(before->inode, after->inode);
    EXPECT_EQ(readBytes(file), Header + "x\r\n" +
                                   "2024-05-01 14:03:07   00:00:01   00:00:01   A\r\n" +
                                   "2024-05-01 14:03:07   00:00:02   00:00:03   B\r\n");
}

} // namespace
