#include "QtWavePlayer.h"

#include "LoopedSound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

QtWavePlayer::QtWavePlayer(QString moduleDirectory) : m_moduleDirectory(std::move(moduleDirectory))
{
}

QtWavePlayer::~QtWavePlayer() = default;

void QtWavePlayer::setFileName(const std::string &file)
{
    m_file = QString::fromStdString(file);
}

void QtWavePlayer::setLoop(bool loop)
{
    m_loop = loop;
}

bool QtWavePlayer::ensureSound()
{
    if (m_sound)
        return true;
    if (m_silent)
        return false;
    m_silent = true;
    QLibrary module(QDir(m_moduleDirectory).filePath(QStringLiteral("hourwick_sound")));
    using Factory = LoopedSound *(*)();
    const auto create = reinterpret_cast<Factory>(module.resolve(LoopedSoundFactory));
    if (!create) {
        std::fprintf(stderr,
                     "hourwick: the sound module is missing (%s); the tic-tac stays silent\n",
                     qPrintable(module.errorString()));
        return false;
    }
    std::unique_ptr<LoopedSound> sound(create());
    if (!sound->hasOutput()) {
        std::fprintf(stderr, "hourwick: no sound output; the tic-tac stays silent\n");
        return false;
    }
    sound->setErrorHandler([this] {
        if (m_wanted)
            QApplication::beep();
    });
    m_sound = std::move(sound);
    m_silent = false;
    return true;
}

void QtWavePlayer::play()
{
    if (m_file.isEmpty())
        return;
    m_wanted = true;
    if (!QFileInfo(m_file).isFile()) {
        QApplication::beep();
        return;
    }
    if (ensureSound())
        m_sound->play(m_file, m_loop);
}

void QtWavePlayer::stop()
{
    m_wanted = false;
    if (m_sound)
        m_sound->stop();
}
