/*
 * Loads the sound module from the test program's own folder, obtains a LoopedSound from its
 * exported factory and puts good and broken wave files through it. SetUp loads the library,
 * creates the object and writes one good file; the tests then call play and stop on that object.
 * The object's code lives in the library, so the object must be destroyed before the library is
 * freed.
 */
#include "LoopedSound.h"
#include "TempDirectory.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <windows.h>

#include <mmsystem.h>

namespace {

// A tenth of a second of 16-bit mono silence at 8000 Hz.
std::string shortWave()
{
    using namespace WaveBytes;
    const Bytes wave = riff({fmtChunk(1, 1, 8000, 16), dataChunk(Bytes(1600, 0))});
    return std::string(wave.begin(), wave.end());
}

// The module as the program loads it: from beside the program, by its factory.
class SoundModule : public testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::filesystem::path module = std::filesystem::path(self).parent_path() / "hourwick_sound.dll";
        m_module = LoadLibraryW(module.c_str());
        ASSERT_TRUE(m_module) << "no module at " << module.string();
        using Factory = LoopedSound *(*)();
        // The step through void * avoids compiler warnings about casts between unlike function
        // types.
        const auto create = 
            reinterpret_cast<Factory>(reinterpret_cast<void *>(GetProcAddress(m_module, LoopedSoundFactory)));
        ASSERT_TRUE(create) << "the module exports no " << LoopedSoundFactory;
        m_sound.reset(create());
        ASSERT_TRUE(m_sound);
        writeBytes(m_wave, shortWave());
    }

    // Runs even after a failed assertion in SetUp, so m_module and m_sound may still be null here.
    void TearDown() override
    {
        m_sound.reset();
        if (m_module)
            FreeLibrary(m_module);
    }

    TempDirectory m_dir;
    // Built from m_dir, which must therefore stay declared before it.
    const std::string m_wave = (m_dir / "timer.wav").string();
    HMODULE m_module = nullptr;
    std::unique_ptr<LoopedSound> m_sound;
};

TEST_F(SoundModule, PlaysAWaveFileLoopedOrOnceAndStops)
{
    // No output device is checked for first, so a good file has to give true even on a machine
    // without one.
    EXPECT_TRUE(m_sound->play(m_wave, true));
    EXPECT_TRUE(m_sound->play(m_wave, false));
    m_sound->stop();
    m_sound->stop();
    EXPECT_TRUE(m_sound->play(m_wave, true));
    // Destroyed while it loops, as at the program's end.
}

TEST_F(SoundModule, RefusesAFileThatHoldsNoSound)
{
    writeBytes(m_dir / "empty.wav", "");
    writeBytes(m_dir / "text.wav", "not a sound at all, but long enough to look like a header");
    std::string cut = shortWave();
    // RIFF header 12 bytes, format chunk 24 and the tag "data" 4 make 40, so the cut removes the
    // data size and all samples.
    cut.resize(40);
    writeBytes(m_dir / "cut.wav", cut);
    for (const char *name : {"missing.wav", "empty.wav", "text.wav", "cut.wav"}) {
        EXPECT_FALSE(m_sound->play((m_dir / name).string(), true)) << name;
        m_sound->stop();
    }
    EXPECT_TRUE(m_sound->play(m_wave, true)) << "a good file after bad ones";
}

TEST_F(SoundModule, SaysOnceThatThereIsNoSoundOutput)
{
    // The module writes to the standard error this program shares with it.
    const std::filesystem::path said = m_dir / "stderr";
    std::fflush(stderr);
    const int kept = _dup(2);
    // Binary mode keeps the line feed single, as the comparison below expects.
    const int file = _wopen(said.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    ASSERT_GE(file, 0);
    _dup2(file, 2);
    _close(file);
    m_sound->play(m_wave, true);
    m_sound->play(m_wave, false);
    m_sound->stop();
    // Flushed while descriptor 2 is still the file, or buffered text would go to the restored
    // stream.
    std::fflush(stderr);
    _dup2(kept, 2);
    _close(kept);

    if (waveOutGetNumDevs() == 0)
        EXPECT_EQ(readBytes(said), "hourwick: no sound output; the tic-tac stays silent\n");
    else
        EXPECT_EQ(readBytes(said), "");
}

} // namespace
