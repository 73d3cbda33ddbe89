/*
 * Sends error output to the null device and tells by process id whether the program has ended.
 */
#include "StartedProgram.h"

#include <QProcess>

#include <windows.h>

QString StartedProgram::errorFile(std::unique_ptr<QTemporaryDir> &)
{
    // The program has no console to write to.
    return QProcess::nullDevice();
}

bool StartedProgram::hasEnded(qint64 pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    // A process that cannot be opened counts as ended.
    if (!process)
        return true;
    // A zero timeout only polls, never waits.
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}
