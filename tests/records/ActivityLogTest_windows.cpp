#include "ActivityLog.h"
#include "ActivityLogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <windows.h>

namespace {

// The system's text for an error, in the user's language, as UTF-8.
std::string systemText(DWORD error)
{
    wchar_t text[512] = {};
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             error, 0, text, 512, nullptr);
    while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L'.' ||
                     text[n - 1] == L' '))
        --n;
    char utf8[2048] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8, sizeof utf8,
                                          nullptr, nullptr);
    return std::string(utf8, static_cast<std::size_t>(bytes));
}

// The message names the file with backslashes only and gives the system's
// reason as the system words it in the user's language, readable as UTF-8
// like every message, not in the ANSI code page.
TEST_F(ActivityLogFile, MissingFolderIsReportedWithTheSystemsReason)
{
    const std::filesystem::path nowhere = dir / "gone" / "log.txt";
    ActivityLog missing(nowhere, CodePageConverter("UTF-8"));
    const auto error = missing.append(CodePageText("Fix"), 1, 1, May1);
    ASSERT_TRUE(error);
    std::filesystem::path shown = nowhere;
    shown.make_preferred();
    const std::u8string utf8 = shown.u8string();
    EXPECT_NE(error->find("\"" + std::string(utf8.begin(), utf8.end()) + "\""), std::string::npos)
        << *error;
    EXPECT_EQ(error->find('/'), std::string::npos) << *error;
    const std::string reason = systemText(ERROR_PATH_NOT_FOUND);
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(error->substr(error->size() - std::min(error->size(), reason.size() + 2)),
              ": " + reason)
        << *error;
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
