// The sound module on Windows: the system's own player loops the file, with
// the flags SND_FILENAME, SND_LOOP and SND_ASYNC. SND_NODEFAULT is not given,
// so a file that cannot be played gives the default event sound.
#include "LoopedSound.h"
#include "WaveFile.h"

#include <cstdio>
#include <windows.h>

#include <mmsystem.h>

namespace {

// The name PlaySoundA takes: the path in the ANSI code page. A path the code
// page cannot hold (a folder named in Cyrillic on a Western system) is given
// by its short form, whose names are ASCII; the file is read by the same name.
std::string ansiName(const std::string &utf8)
{
    const auto convert = [](UINT to, const std::wstring &wide, BOOL *lost) {
        const int n = WideCharToMultiByte(to, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()),
                                          nullptr, 0, nullptr, lost);
        std::string text(std::size_t(n), '\0');
        WideCharToMultiByte(to, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), text.data(), n,
                            nullptr, lost);
        return text;
    };
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), n);
    BOOL lost = FALSE;
    std::string ansi = convert(CP_ACP, wide, &lost);
    if (!lost)
        return ansi;
    std::wstring shortName(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(wide.c_str(), shortName.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return ansi;
    shortName.resize(length);
    return convert(CP_ACP, shortName, nullptr);
}

class SystemLoopedSound : public LoopedSound
{
public:
    ~SystemLoopedSound() override { stop(); }

    bool play(const std::string &file, bool loop) override
    {
        const std::string name = ansiName(file);
        PlaySoundA(name.c_str(), nullptr, SND_FILENAME | SND_ASYNC | (loop ? SND_LOOP : 0));
        if (waveOutGetNumDevs() == 0)
            noOutput();
        else
            m_toldNoOutput = false;
        // An asynchronous PlaySoundA succeeds before it has read the file, and
        // for one it cannot play (it plays the default sound instead): whether
        // the file holds a sound is read here.
        return WaveFile::read(name).has_value();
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
