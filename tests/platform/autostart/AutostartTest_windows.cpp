#include "Autostart.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t ApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// A name of the test's own, so that no real entry of the user is touched.
constexpr wchar_t ValueName[] = L"Hourwick autostart test";

std::optional<std::wstring> runValue()
{
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, RunKey, ValueName, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(data);
}

void markApproved(BYTE first)
{
    BYTE data[12] = {first};
    ASSERT_EQ(
        RegSetKeyValueW(HKEY_CURRENT_USER, ApprovedKey, ValueName, REG_BINARY, data, sizeof data),
        ERROR_SUCCESS);
}

class AutostartTest : public testing::Test
{
protected:
    ~AutostartTest() override
    {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, RunKey, ValueName);
        RegDeleteKeyValueW(HKEY_CURRENT_USER, ApprovedKey, ValueName);
    }

    const Autostart::Program program{"org.example.hourwick", "Hourwick autostart test",
                                     L"C:\\Program Files\\Hourwick\\hourwick.exe"};
};

TEST_F(AutostartTest, OnWritesTheQuotedProgramAndOffRemovesIt)
{
    EXPECT_FALSE(Autostart::isOn(program));
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_EQ(runValue(), L"\"C:\\Program Files\\Hourwick\\hourwick.exe\"");
    EXPECT_TRUE(Autostart::isOn(program));
    ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
    EXPECT_EQ(runValue(), std::nullopt);
    EXPECT_FALSE(Autostart::isOn(program));
    EXPECT_EQ(Autostart::turnOff(program), std::nullopt);
}

TEST_F(AutostartTest, SwitchedOffByTheUserCountsAsOffUntilOn)
{
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    // As the Task Manager marks an entry it switched off, and one it switched on.
    markApproved(0x03);
    EXPECT_FALSE(Autostart::isOn(program));
    markApproved(0x02);
    EXPECT_TRUE(Autostart::isOn(program));
    markApproved(0x03);
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_TRUE(Autostart::isOn(program));
}

} // namespace
