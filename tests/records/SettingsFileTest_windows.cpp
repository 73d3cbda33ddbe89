#include "SettingsFile.h"
#include "SettingsFileFaults.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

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
