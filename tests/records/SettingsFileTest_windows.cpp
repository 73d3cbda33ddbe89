#include "SettingsFile.h"
#include "SettingsFileFaults.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST_F(SettingsFileFaults, ReadOnlyAttributeMeansTheFileIsNeverWritten)
{
    writeBytes(path, old);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    SettingsFile file(path);
    EXPECT_EQ(file.load(), std::nullopt);
    EXPECT_TRUE(file.isReadOnly());
    EXPECT_EQ(file.document().value("Form1\\ComboBoxTask_Items", "Item0"),
              "Years of work @ 987654");
    file.document().setValue("Form1", "ShowCmd", "2");
    EXPECT_EQ(file.write(), std::nullopt);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readBytes(path), old);
}

// Another program that has the file open for writing at start: it is
// reported, and the program never writes over it in that run.
TEST_F(SettingsFileFaults, AFileAnotherProgramWritesIsReportedAndNeverOverwritten)
{
    writeBytes(path, old);
    const HANDLE writer =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    SettingsFile file(path);
    const auto error = file.load();
    CloseHandle(writer);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(path.string()), std::string::npos) << *error;
    EXPECT_TRUE(file.isReadOnly());
    file.document().setValue("Form1", "ShowCmd", "2");
    EXPECT_EQ(file.write(), std::nullopt);
    EXPECT_EQ(readBytes(path), old);
}

} // namespace
