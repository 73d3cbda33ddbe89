// The sound module on Windows: the system's own player loops the file, with
// the flags SND_FILENAME, SND_LOOP and SND_ASYNC. SND_NODEFAULT is not given,
// so a file that cannot be played gives the default event sound.
#include "LoopedSound.h"

#include <windows.h>

#include <mmsystem.h>

namespace {

class SystemLoopedSound : public LoopedSound
{
public:
    bool play(const std::string &file, bool loop) override
    {
        PlaySoundA(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | (loop ? SND_LOOP : 0));
        return true;
    }

    void stop() override { PlaySoundA(nullptr, nullptr, SND_FILENAME); }
};

} // namespace

extern "C" __declspec(dllexport) LoopedSound *hourwickCreateLoopedSound()
{
    return new SystemLoopedSound;
}
