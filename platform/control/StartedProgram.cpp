/*
 * Starts a detached program and later reports its last error line. start() records the process id
 * and error file that endedSaying() relies on; the per-platform errorFile() and hasEnded() supply
 * the rest.
 */
#include "StartedProgram.h"

#include <QFile>
#include <QProcess>

std::unique_ptr<StartedProgram> StartedProgram::start(const std::filesystem::path &program,
                                                      std::string &error)
{
    std::unique_ptr<StartedProgram> started(new StartedProgram);
    QProcess process;
    process.setProgram(QString::fromStdU16String(program.u16string()));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // The folder belongs to the returned object, so the error file lasts only as long as that
    // object.
    started->m_errorFile = errorFile(started->m_errorFolder);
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
    // Searched from the back, as a final newline leaves an empty last piece: "a\nb\n" splits into
    // "a", "b" and "", and gives "b".
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed().toStdString();
    }
    return std::string();
}
