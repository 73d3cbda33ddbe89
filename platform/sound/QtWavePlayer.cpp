/*
 * Plays the chosen wave file through a sound object made by a separately loaded module. The
 * setters only store their values, so a new name or loop choice takes effect at the next play.
 * Stopping before the module has loaded does nothing.
 */
#include "QtWavePlayer.h"

#include "LoopedSound.h"
#include "ProgramModule.h"

#include <QApplication>
#include <QFileInfo>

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

bool QtWavePlayer::loadSound()
{
    if (m_sound)
        return true;
    if (m_noModule)
        return false;
    using Factory = LoopedSound *(*)();
    QString why;
    const auto create = reinterpret_cast<Factory>(ProgramModule::entry(
        m_moduleDirectory, QStringLiteral("hourwick_sound"), LoopedSoundFactory, why));
    if (!create) {
        m_noModule = true;
        std::fprintf(stderr,
                     "hourwick: the sound module is missing (%s); the tic-tac stays silent\n",
                     qPrintable(why));
        return false;
    }
    m_sound.reset(create());
    return true;
}

void QtWavePlayer::play()
{
    if (m_file.isEmpty())
        return;
    if (!QFileInfo(m_file).isFile()) {
        QApplication::beep();
        return;
    }
    // A module that failed to load ends the test early, so the beep is kept for a file the loaded
    // sound refuses.
    if (loadSound() && !m_sound->play(m_file.toStdString(), m_loop))
        QApplication::beep();
}

void QtWavePlayer::stop()
{
    if (m_sound)
        m_sound->stop();
}
