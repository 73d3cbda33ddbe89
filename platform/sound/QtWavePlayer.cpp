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

bool QtWavePlayer::loadSound()
{
    if (m_sound)
        return true;
    if (m_noModule)
        return false;
    QLibrary module(QDir(m_moduleDirectory).filePath(QStringLiteral("hourwick_sound")));
    using Factory = LoopedSound *(*)();
    const auto create = reinterpret_cast<Factory>(module.resolve(LoopedSoundFactory));
    if (!create) {
        m_noModule = true;
        std::fprintf(stderr,
                     "hourwick: the sound module is missing (%s); the tic-tac stays silent\n",
                     qPrintable(module.errorString()));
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
    if (loadSound() && !m_sound->play(m_file.toStdString(), m_loop))
        QApplication::beep();
}

void QtWavePlayer::stop()
{
    if (m_sound)
        m_sound->stop();
}
