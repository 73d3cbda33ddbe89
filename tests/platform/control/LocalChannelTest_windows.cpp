/*
 * Checks the pipe name and the server test of LocalChannel against live Windows objects. The name
 * must vary with the application id and end in the session number, and the test must accept a pipe
 * that this process serves and refuse handles that are no pipe.
 */
#include "LocalChannel_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(LocalChannel, NameHoldsTheUserAndTheSession)
{
    const std::string name = LocalChannel::name("org.example.hourwick");
    ASSERT_FALSE(name.empty());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix;
    // S-1- opens a SID in text form.
    EXPECT_EQ(name.rfind("org.example.hourwick-S-1-", 0), 0u) << name;
    DWORD session = 0;
    ASSERT_TRUE(ProcessIdToSessionId(GetCurrentProcessId(), &session));
    EXPECT_TRUE(name.ends_with("-" + std::to_string(session))) << name;
    EXPECT_EQ(LocalChannel::name("org.example.hourwick"), name);
    EXPECT_NE(LocalChannel::name("org.example.other"), name);
}

TEST(LocalChannel, PipeOfThisUserIsServedByThisUser)
{
    const std::string path = "\\\\.\\pipe\\" + LocalChannel::name("org.example.hourwick-test");
    const HANDLE server =
        CreateNamedPipeA(path.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const HANDLE client = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(client, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(LocalChannel::servedByThisUser(client));
    CloseHandle(client);
    CloseHandle(server);
}

TEST(LocalChannel, NoPipeIsServedByNobody)
{
    EXPECT_FALSE(LocalChannel::servedByThisUser(INVALID_HANDLE_VALUE));
    // NUL opens with a valid handle, so a mere comparison with INVALID_HANDLE_VALUE would not pass
    // this part.
    const HANDLE file = CreateFileA("NUL", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(LocalChannel::servedByThisUser(file));
    CloseHandle(file);
}

} // namespace
