/*
 * Drives the wave player from run and box events, whose state callers pass in.
 */
#include "TicTacSound.h"

#include "WavePlayer.h"

void TicTacSound::start(const std::string &soundFile, bool boxChecked)
{
    // Set even with the box unticked, since boxClicked plays without naming a file.
    m_player.setFileName(soundFile);
    m_player.setLoop(true);
    if (boxChecked)
        m_player.play();
}

void TicTacSound::boxClicked(bool running, bool boxChecked)
{
    if (!running)
        return;
    if (boxChecked)
        m_player.play();
    else
        m_player.stop();
}

void TicTacSound::stop()
{
    m_player.stop();
}
