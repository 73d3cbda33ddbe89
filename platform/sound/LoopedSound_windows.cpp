// The sound module on Windows: the system's own player loops the file, with
// the flags SND_FILENAME, SND_LOOP and SND_ASYNC. SND_NODEFAULT is not given,
// so a file that cannot be played gives the default event sound.
#include "LoopedSound.h"
#include "WaveFile.h"

#include <cstdio>
#include <windows.h>

#include <mmsystem.h>

namespace {

class SystemLoopedSound : public LoopedSound
{
public:
    ~SystemLoopedSound() override { stop(); }

    bool play(const std::string &file, bool loop) override
    {
        PlaySoundA(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | (loop ? SND_LOOP : 0));
        if (waveOutGetNumDevs() == 0)
            noOutput();
        else
            m_toldNoOutput = false;
        // An asynchronous PlaySoundA succeeds before it has read the file, and
        // for one it cannot play (it plays the default sound instead): whether
        // the file holds a sound is read here.
        return WaveFile::read(file).has_value();
    }

    void stop() override { PlaySoundA(nullptr, nullptr, SND_FILENAME); }

private:
    void noOutput()
    {
        if (m_toldNoOutput)
            return;
        m_toldNoOutput = true;
        std::fprintf(stderr, "hourwick: no sound output; the tic-tac stays silent\n");
    }

    bool m_toldNoOutput = false;
};

} // namespace

extern "C" __declspec(dllexport) LoopedSound *hourwickCreateLoopedSound()
{
    return new SystemLoopedSound;
}
