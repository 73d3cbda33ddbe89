#pragma once

#include <string>

// A player for one sound file, played in a loop until it is stopped.
class WavePlayer
{
public:
    virtual ~WavePlayer() = default;
    virtual void setFileName(const std::string &file) = 0;
    virtual void setLoop(bool loop) = 0;
    // Starts the file from its beginning; nothing without a file name.
    virtual void play() = 0;
    // Harmless when nothing plays.
    virtual void stop() = 0;
};
