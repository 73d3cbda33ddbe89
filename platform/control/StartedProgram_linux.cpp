#include "StartedProgram.h"

#include <QProcess>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

QString StartedProgram::errorFile(std::unique_ptr<QTemporaryDir> &folder)
{
    // What the copy writes after the command has ended goes to a file no one
    // sees any more, as it would to the null device.
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? folder->filePath(QStringLiteral("stderr")) : QProcess::nullDevice();
}

// Ended, or ended and not yet reaped by whoever adopted it.
bool StartedProgram::hasEnded(qint64 pid)
{
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The state follows the command's name, which is in parentheses.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size())
        return false;
    const char state = line[close + 2];
    return state == 'Z' || state == 'X';
}
