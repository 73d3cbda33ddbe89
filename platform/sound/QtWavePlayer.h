#pragma once

#include "WavePlayer.h"

#include <QString>

#include <memory>

class LoopedSound;

// The wave player over the desktop's sound output. The sound module (and
// with it the whole sound system) is loaded at the first Play, so a program
// that is not playing pays nothing for it. A file that is missing or cannot
// be played gives the desktop's default beep instead; with no sound output,
// or no sound module, the player says so once and stays silent; each Play
// looks for the sound output again.
class QtWavePlayer : public WavePlayer
{
public:
    // The sound module is looked for in the given directory.
    explicit QtWavePlayer(QString moduleDirectory);
    ~QtWavePlayer() override;

    void setFileName(const std::string &file) override;
    void setLoop(bool loop) override;
    void play() override;
    void stop() override;

private:
    bool loadSound();

    QString m_moduleDirectory;
    QString m_file;
    bool m_loop = false;
    bool m_noModule = false;
    std::unique_ptr<LoopedSound> m_sound;
};
