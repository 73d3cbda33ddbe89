#include "ChildProgram_windows.h"

#include <cstdlib>

namespace {

constexpr char RoleVariable[] = "HOURWICK_TEST_ROLE";

HANDLE inheritableFile(const std::filesystem::path &path)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::optional<std::string> variable(const std::string &name)
{
    const char *value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setVariable(const std::string &name, const std::optional<std::string> &value)
{
    SetEnvironmentVariableA(name.c_str(), value && !value->empty() ? value->c_str() : nullptr);
    _putenv((name + "=" + value.value_or("")).c_str());
}

} // namespace

ChildProgram::ChildProgram(const std::string &role,
                           const std::vector<std::pair<std::string, std::string>> &environment)
{
    // The child inherits this process's environment: set it for the start and
    // put it back afterwards.
    std::vector<std::pair<std::string, std::string>> wanted = environment;
    wanted.emplace_back(RoleVariable, role);
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    for (const auto &[name, value] : wanted) {
        before.emplace_back(name, variable(name));
        setVariable(name, value);
    }

    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = inheritableFile(m_directory / "stdout");
    startup.hStdError = inheritableFile(m_directory / "stderr");
    PROCESS_INFORMATION info{};
    if (CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &info)) {
        CloseHandle(info.hThread);
        m_process = info.hProcess;
    }
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);

    for (const auto &[name, value] : before)
        setVariable(name, value);
}

ChildProgram::~ChildProgram()
{
    if (!m_process)
        return;
    if (!waitForExit(0))
        terminate(1);
    CloseHandle(m_process);
}

std::optional<DWORD> ChildProgram::waitForExit(DWORD milliseconds)
{
    if (!m_process || WaitForSingleObject(m_process, milliseconds) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(m_process, &code);
    return code;
}

void ChildProgram::terminate(UINT exitCode)
{
    TerminateProcess(m_process, exitCode);
    WaitForSingleObject(m_process, INFINITE);
}

std::string ChildProgram::role()
{
    return variable(RoleVariable).value_or("");
}
