#pragma once

#include <QString>

#include <functional>

// One sound file played over the desktop's sound output, looped or once.
// Lives in the sound module, which is loaded at the first Play.
class LoopedSound
{
public:
    virtual ~LoopedSound() = default;

    // Whether the desktop has any sound output at all.
    virtual bool hasOutput() = 0;
    // Plays the file from its beginning.
    virtual void play(const QString &file, bool loop) = 0;
    virtual void stop() = 0;
    // Called when a file turns out not to be playable.
    virtual void setErrorHandler(std::function<void()> onError) = 0;
};

// The name of the function the sound module exports: LoopedSound *(void).
inline constexpr char LoopedSoundFactory[] = "hourwickCreateLoopedSound";
