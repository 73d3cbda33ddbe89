#include "Autostart.h"

#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace Autostart {

namespace {

constexpr wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char RunKeyText[] =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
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

std::string utf8(const std::wstring &text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), length, nullptr,
                        nullptr);
    return out;
}

std::string failure(const std::string &what, LSTATUS status)
{
    return what + " " + RunKeyText + ": " + std::system_category().message(int(status));
}

// The command line of the Run value, its environment variables expanded;
// nothing when there is no such value.
std::optional<std::wstring> runCommand(const std::wstring &name)
{
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, RunKey, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring command(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, RunKey, name.c_str(), RRF_RT_REG_SZ, nullptr,
                     command.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    command.resize(wcsnlen(command.c_str(), command.size()));
    return command;
}

// The program a command line starts: the quoted first part, or else all up
// to the first blank.
std::wstring commandFile(const std::wstring &command)
{
    if (command.starts_with(L'"')) {
        const std::size_t end = command.find(L'"', 1);
        return command.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
    }
    return command.substr(0, command.find(L' '));
}

// Whether the file is there to be started; a name without a folder is
// looked for as the system looks for a program.
bool fileIsThere(const std::wstring &file)
{
    if (file.empty())
        return false;
    if (std::filesystem::path(file).is_absolute()) {
        const DWORD attributes = GetFileAttributesW(file.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    wchar_t found[MAX_PATH];
    return SearchPathW(nullptr, file.c_str(), L".exe", MAX_PATH, found, nullptr) != 0;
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
    // Quoted, since the path may hold blanks; with backslashes, as Windows
    // shows paths to its user (the toolkit gives the program's with slashes).
    const std::wstring command =
        L"\"" + std::filesystem::path(program.file).make_preferred().wstring() + L"\"";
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

Status status(const Program &program)
{
    const std::wstring name = wide(program.name);
    const std::optional<std::wstring> command = runCommand(name);
    if (!command || switchedOffByUser(name))
        return {};
    const std::wstring file = commandFile(*command);
    return {fileIsThere(file) ? Status::State::On : Status::State::ProgramGone,
            std::string(RunKeyText) + "\\" + program.name, utf8(file)};
}

} // namespace Autostart
