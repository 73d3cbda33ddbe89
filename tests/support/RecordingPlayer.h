#pragma once

#include "WavePlayer.h"

#include <string>

// Records what is asked of the player, and whether it would sound.
class RecordingPlayer : public WavePlayer
{
public:
    std::string file;
    bool loop = false;
    bool playing = false;
    int plays = 0;
    int stops = 0;

    void setFileName(const std::string &f) override { file = f; }
    void setLoop(bool l) override { loop = l; }
    void play() override
    {
        ++plays;
        playing = !file.empty();
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }
};
