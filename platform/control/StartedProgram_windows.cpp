#include "StartedProgram.h"

#include <QProcess>

#include <windows.h>

std::unique_ptr<StartedProgram> StartedProgram::start(const std::filesystem::path &program,
                                                      std::string &error)
{
    std::unique_ptr<StartedProgram> started(new StartedProgram);
    QProcess process;
    process.setProgram(QString::fromStdU16String(program.u16string()));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached(&started->m_pid)) {
        error = process.errorString().toStdString();
        return nullptr;
    }
    return started;
}

std::optional<std::string> StartedProgram::endedSaying() const
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(m_pid));
    if (!process)
        return std::string();
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    if (!ended)
        return std::nullopt;
    return std::string();
}
