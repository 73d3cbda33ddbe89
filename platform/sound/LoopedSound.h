#pragma once

#include <string>

// One sound file played over the desktop's sound output, looped or once.
// Lives in the sound module, which is loaded at the first Play.
class LoopedSound
{
public:
    virtual ~LoopedSound() = default;

    // Plays the file (its path in UTF-8) from its beginning, in place of any sound playing, and
    // returns at once. False when the file holds no sound that can be played.
    // Each Play looks for the sound output anew; without one the sound stays
    // silent and the module says so once on standard error.
    virtual bool play(const std::string &file, bool loop) = 0;
    // Ends the sound at once; harmless when nothing plays.
    virtual void stop() = 0;
};

// The name of the function the sound module exports: LoopedSound *(void).
inline constexpr char LoopedSoundFactory[] = "hourwickCreateLoopedSound";
