/*
 * Names the pipe after the user and logon session, and checks that a connected pipe's server runs
 * as the same user. Both rest on tokenUser(), which reads a process's user record into a buffer,
 * and on sidOf(), which points into that buffer.
 */
#include "LocalChannel_windows.h"

#include <windows.h>

#include <sddl.h>

#include <memory>
#include <vector>

namespace LocalChannel {

namespace {

struct HandleCloser
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The TOKEN_USER of a process, its SID inside; empty when it cannot be read.
std::vector<unsigned char> tokenUser(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    const Handle owned(token);
    DWORD size = 0;
    // This call is expected to fail: with no buffer it just reports the size needed, which varies
    // with the SID.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        return {};
    return buffer;
}

// The SID lies in the buffer itself, so the vector must be non-empty and outlive the pointer.
PSID sidOf(std::vector<unsigned char> &user)
{
    return reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid;
}

} // namespace

std::string name(std::string_view appId)
{
    std::vector<unsigned char> user = tokenUser(GetCurrentProcess());
    if (user.empty())
        return {};
    char *text = nullptr;
    if (!ConvertSidToStringSidA(sidOf(user), &text))
        return {};
    const std::string sid(text);
    LocalFree(text);
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return std::string(appId) + "-" + sid + "-" + std::to_string(session);
}

bool servedByThisUser(void *pipe)
{
    ULONG serverId = 0;
    if (!GetNamedPipeServerProcessId(static_cast<HANDLE>(pipe), &serverId))
        return false;
    const Handle server(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId));
    if (!server)
        return false;
    std::vector<unsigned char> theirs = tokenUser(server.get());
    std::vector<unsigned char> ours = tokenUser(GetCurrentProcess());
    // The emptiness tests come first, as sidOf() would read through a null pointer; a user that
    // cannot be read counts as another.
    return !theirs.empty() && !ours.empty() && EqualSid(sidOf(theirs), sidOf(ours));
}

} // namespace LocalChannel
