/*
 * Checks autostart through the current user's real registry: turnOn and turnOff change a value
 * under the Run key, and status is compared with what that value names and how it is marked. The
 * tests also write to the registry themselves, as the Task Manager or a user would, and ask for
 * the status again. All of them share one value name, so the fixture deletes that value from both
 * keys after each test, and tests running at the same time would disturb each other.
 */
#include "Autostart.h"

#include "FileStore.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Holds binary marks under the same value names as the Run key.
constexpr wchar_t ApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// A name of the test's own, so that no real entry of the user is touched.
constexpr wchar_t ValueName[] = L"Hourwick autostart test";

// Any failure gives nullopt, so a value too long for the buffer looks the same as none.
std::optional<std::wstring> runValue()
{
    wchar_t data[1024] = {};
    // The size is in bytes, not characters.
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, RunKey, ValueName, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(data);
}

// Returns void because ASSERT_EQ needs that; a failure leaves this function but not the test that
// called it.
void markApproved(BYTE first)
{
    // The other eleven bytes become zero.
    BYTE data[12] = {first};
    ASSERT_EQ(
        RegSetKeyValueW(HKEY_CURRENT_USER, ApprovedKey, ValueName, REG_BINARY, data, sizeof data),
        ERROR_SUCCESS);
}

using enum Autostart::Status::State;

class AutostartTest : public testing::Test
{
protected:
    AutostartTest()
    {
        // The blank in the folder's name is what makes the quotes in the Run value matter.
        std::filesystem::create_directory(m_folder / "my apps");
        writeBytes(program.file, "MZ");
    }
    ~AutostartTest() override
    {
        // The results are ignored, as a test may have left no value to delete.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, RunKey, ValueName);
        RegDeleteKeyValueW(HKEY_CURRENT_USER, ApprovedKey, ValueName);
    }

    Autostart::Status::State state() const { return Autostart::status(program).state; }

private:
    // Has to stay above program, whose initialiser uses it: members are built in the order they
    // are declared.
    TempDirectory m_folder;

protected:
    // The name is the same text as ValueName. If they differed, runValue() would find nothing and
    // the destructor would leave the real value behind.
    const Autostart::Program program{"org.example.hourwick", "Hourwick autostart test",
                                     m_folder / "my apps" / "hourwick.exe"};
};

TEST_F(AutostartTest, OnWritesTheQuotedProgramAndOffRemovesIt)
{
    EXPECT_EQ(state(), Off);
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_EQ(runValue(), L"\"" + program.file.wstring() + L"\"");
    EXPECT_EQ(state(), On);
    ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
    EXPECT_EQ(runValue(), std::nullopt);
    EXPECT_EQ(state(), Off);
    EXPECT_EQ(Autostart::turnOff(program), std::nullopt);
}

struct RunValueCase
{
    const wchar_t *file;
    std::wstring value;
};

TEST_F(AutostartTest, TheRunValueHasBackslashesOnly)
{
    const RunValueCase cases[] = {
        // As the toolkit gives the program's own path.
        {L"C:/users/Ivan/Hourwick/hourwick.exe", L"\"C:\\users\\Ivan\\Hourwick\\hourwick.exe\""},
        {L"C:/Мої програми/Hourwick копія/hourwick.exe",
         L"\"C:\\Мої програми\\Hourwick копія\\hourwick.exe\""},
        {L"C:\\Program Files/Hourwick\\hourwick.exe",
         L"\"C:\\Program Files\\Hourwick\\hourwick.exe\""},
        {L"//server/share/hourwick.exe", L"\"\\\\server\\share\\hourwick.exe\""},
    };
    for (const RunValueCase &c : cases) {
        // The name stays the same, so each turnOn replaces the value of the case before. The files
        // need not exist for it to succeed.
        const Autostart::Program slashed{program.appId, program.name, c.file};
        ASSERT_EQ(Autostart::turnOn(slashed), std::nullopt);
        EXPECT_EQ(runValue(), c.value);
    }
}

TEST_F(AutostartTest, SwitchedOffByTheUserCountsAsOffUntilOn)
{
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    // As the Task Manager marks an entry it switched off, and one it switched on.
    markApproved(0x03);
    // The Run value is still there, so Off can come only from the mark.
    EXPECT_EQ(state(), Off);
    markApproved(0x02);
    EXPECT_EQ(state(), On);
    markApproved(0x03);
    // Writing the Run value alone would not be enough: the mark 0x03 would still hold the entry
    // off.
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_EQ(state(), On);
}

TEST_F(AutostartTest, AValueNamingAMissingFileStartsNothing)
{
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    const std::string entry =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Hourwick "
        "autostart test";
    const std::string file = FileStore::pathText(program.file);
    EXPECT_EQ(Autostart::status(program), (Autostart::Status{On, entry, file}));
    std::filesystem::remove(program.file);
    EXPECT_EQ(Autostart::status(program), (Autostart::Status{ProgramGone, entry, file}));
    // A value written by hand: unquoted, with arguments, a folder, or
    // naming the file through an environment variable.
    const struct
    {
        std::wstring command;
        DWORD type;
        Autostart::Status::State state;
    } values[] = {
        {L"cmd.exe /c exit", REG_SZ, On},
        {L"C:\\Windows\\nothing-here.exe --show", REG_SZ, ProgramGone},
        {L"\"C:\\Windows\"", REG_SZ, ProgramGone},
        {L"%SystemRoot%\\system32\\cmd.exe", REG_EXPAND_SZ, On},
        {L"\"%SystemRoot%\\nothing-here.exe\"", REG_EXPAND_SZ, ProgramGone},
    };
    for (const auto &[command, type, state] : values) {
        // The size counts bytes with the closing null: "cmd.exe /c exit" has 15 characters, so 16
        // times 2 gives 32.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, RunKey, ValueName, type, command.c_str(),
                                  DWORD((command.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        EXPECT_EQ(Autostart::status(program).state, state) << FileStore::pathText(command);
    }
}

} // namespace
