#pragma once

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// A copy of the program that a command started on its own, to outlive the
// command: its output never holds up whoever reads the command's. While the
// command lasts it can tell whether the copy has ended already, and what
// it said last on its standard error (on Linux; the Windows program has no
// console to say anything on).
class StartedProgram
{
public:
    // Nothing, with why in error, when the program cannot be started.
    static std::unique_ptr<StartedProgram> start(const std::filesystem::path &program,
                                                 std::string &error);

    // Nothing while the copy runs; once it has ended, the last line it wrote
    // on its standard error, or "" for none.
    std::optional<std::string> endedSaying() const;

private:
    StartedProgram() = default;
    // Where the copy's standard error goes: a file in a folder made for it
    // that goes with the command, or nowhere.
    static QString errorFile(std::unique_ptr<QTemporaryDir> &folder);
    static bool hasEnded(qint64 pid);

    qint64 m_pid = 0;
    std::unique_ptr<QTemporaryDir> m_errorFolder;
    QString m_errorFile;
};
