#include "Autostart.h"

#include <windows.h>

#include <string>
#include <system_error>

namespace Autostart {

namespace {

constexpr wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Where the Task Manager keeps an entry switched off by the user: the first
// byte of the value is odd then.
constexpr wchar_t ApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

std::wstring wide(const std::string &utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), length);
    return out;
}

std::string failure(const std::string &what, LSTATUS status)
{
    return what + " HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run: " +
           std::system_category().message(int(status));
}

// Removes a value; a missing one (or key) is no error.
LSTATUS removeValue(const wchar_t *key, const std::wstring &name)
{
    const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, key, name.c_str());
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

bool switchedOffByUser(const std::wstring &name)
{
    BYTE data[64] = {};
    DWORD size = sizeof data;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, ApprovedKey, name.c_str(),
                                        RRF_RT_REG_BINARY, nullptr, data, &size);
    return status == ERROR_SUCCESS && size > 0 && (data[0] & 1) != 0;
}

} // namespace

Error turnOn(const Program &program)
{
    // Quoted, since the path may hold blanks.
    const std::wstring command = L"\"" + program.file.wstring() + L"\"";
    const std::wstring name = wide(program.name);
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, RunKey, name.c_str(), REG_SZ, command.c_str(),
                        DWORD((command.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS)
        return failure("Cannot write", status);
    // An entry the user had switched off would stay off.
    removeValue(ApprovedKey, name);
    return std::nullopt;
}

Error turnOff(const Program &program)
{
    const std::wstring name = wide(program.name);
    if (const LSTATUS status = removeValue(RunKey, name); status != ERROR_SUCCESS)
        return failure("Cannot change", status);
    removeValue(ApprovedKey, name);
    return std::nullopt;
}

bool isOn(const Program &program)
{
    const std::wstring name = wide(program.name);
    DWORD size = 0;
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, RunKey, name.c_str(),
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, nullptr, &size);
    return status == ERROR_SUCCESS && !switchedOffByUser(name);
}

} // namespace Autostart
