#pragma once

#include "TempDirectory.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// This test program started again in a role of its own (a guard holder, a
// program that hangs while it ends), with its standard output and error kept
// in files. The role is read by the child before the tests start; see role().
class ChildProgram
{
public:
    // The variables are set for the child only, "" removes one.
    explicit ChildProgram(const std::string &role,
                          const std::vector<std::pair<std::string, std::string>> &environment = {});
    ~ChildProgram();

    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;

    HANDLE process() const { return m_process; }
    // The exit code, or nothing when the child still runs after the wait.
    std::optional<DWORD> waitForExit(DWORD milliseconds);
    void terminate(UINT exitCode);
    std::string output() const { return readBytes(m_directory / "stdout"); }
    std::string errorOutput() const { return readBytes(m_directory / "stderr"); }

    // The role this process was started in; empty for the test run itself.
    static std::string role();

private:
    TempDirectory m_directory;
    HANDLE m_process = nullptr;
};
