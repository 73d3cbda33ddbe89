#include "LoopedSound.h"
#include "TempDirectory.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <windows.h>

namespace {

// The sound module beside this test, with the recording winmm.dll beside it
// (see CMakeLists.txt), loaded as the program loads it.
class PlaySoundCalls : public testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::filesystem::path here = std::filesystem::path(self).parent_path();
        m_module = LoadLibraryW((here / "hourwick_sound.dll").c_str());
        ASSERT_TRUE(m_module) << "no sound module beside the test";
        using Report = void (*)(char *, int);
        m_report = reinterpret_cast<Report>(
            reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"winmm.dll"), "recordedPlaySoundCalls")));
        ASSERT_TRUE(m_report) << "the module did not load the recording winmm.dll";
        using Factory = LoopedSound *(*)();
        const auto create = reinterpret_cast<Factory>(
            reinterpret_cast<void *>(GetProcAddress(m_module, LoopedSoundFactory)));
        ASSERT_TRUE(create);
        m_sound.reset(create());
        using namespace WaveBytes;
        const Bytes wave = riff({fmtChunk(1, 1, 8000, 16), dataChunk(Bytes(1600, 0))});
        writeBytes(m_wave, std::string(wave.begin(), wave.end()));
    }

    void TearDown() override
    {
        m_sound.reset();
        if (m_module)
            FreeLibrary(m_module);
    }

    std::string calls()
    {
        char text[4096] = {};
        m_report(text, sizeof text);
        return text;
    }

    TempDirectory m_dir;
    const std::string m_wave = (m_dir / "timer.wav").string();
    HMODULE m_module = nullptr;
    void (*m_report)(char *, int) = nullptr;
    std::unique_ptr<LoopedSound> m_sound;
};

// SND_FILENAME 0x20000, SND_LOOP 0x8, SND_ASYNC 0x1; never SND_NODEFAULT
// (0x2), so that a file that cannot be played gives the default sound.
TEST_F(PlaySoundCalls, PlayLoopsTheFileAsynchronouslyByItsName)
{
    m_sound->play(m_wave, true);
    EXPECT_EQ(calls(), m_wave + " 20009\n");
    m_sound->play(m_wave, false);
    EXPECT_EQ(calls(), m_wave + " 20001\n");
}

TEST_F(PlaySoundCalls, StopNamesNoSoundAndNoModule)
{
    m_sound->play(m_wave, true);
    calls();
    m_sound->stop();
    m_sound->stop();
    EXPECT_EQ(calls(), "- 20000\n- 20000\n");
}

TEST_F(PlaySoundCalls, ALoopStillPlayingIsStoppedWhenTheModuleLetsGo)
{
    m_sound->play(m_wave, true);
    calls();
    m_sound.reset();
    EXPECT_EQ(calls(), "- 20000\n");
}

TEST_F(PlaySoundCalls, AFileWithoutSoundIsStillHandedToTheSystem)
{
    const std::string missing = (m_dir / "missing.wav").string();
    EXPECT_FALSE(m_sound->play(missing, true));
    EXPECT_EQ(calls(), missing + " 20009\n");
}

} // namespace
