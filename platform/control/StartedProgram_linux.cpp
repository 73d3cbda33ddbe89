#include "StartedProgram.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

namespace {

// Ended, or ended and not yet reaped by whoever adopted it.
bool hasEnded(qint64 pid)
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

} // namespace

std::unique_ptr<StartedProgram> StartedProgram::start(const std::filesystem::path &program,
                                                      std::string &error)
{
    std::unique_ptr<StartedProgram> started(new StartedProgram);
    QProcess process;
    process.setProgram(QString::fromStdU16String(program.u16string()));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // Its standard error in a file that goes with the command: what the copy
    // writes later goes to a file no one sees, as it would to /dev/null.
    started->m_errorFolder = std::make_unique<QTemporaryDir>();
    started->m_errorFile = started->m_errorFolder->isValid()
                               ? started->m_errorFolder->filePath(QStringLiteral("stderr"))
                               : QProcess::nullDevice();
    process.setStandardErrorFile(started->m_errorFile);
    if (!process.startDetached(&started->m_pid)) {
        error = process.errorString().toStdString();
        return nullptr;
    }
    return started;
}

std::optional<std::string> StartedProgram::endedSaying() const
{
    if (!hasEnded(m_pid))
        return std::nullopt;
    QFile file(m_errorFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed().toStdString();
    }
    return std::string();
}
