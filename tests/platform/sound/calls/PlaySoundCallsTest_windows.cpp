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
        m_report = reinterpret_cast<Report>(reinterpret_cast<void *>(
            GetProcAddress(GetModuleHandleW(L"winmm.dll"), "recordedPlaySoundCalls")));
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

    // A path in UTF-8, as the module takes it.
    static std::string utf8(const std::filesystem::path &path)
    {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }

    TempDirectory m_dir;
    const std::string m_wave = utf8(m_dir / "timer.wav");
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
    const std::string missing = utf8(m_dir / "missing.wav");
    EXPECT_FALSE(m_sound->play(missing, true));
    EXPECT_EQ(calls(), missing + " 20009\n");
}

// The name reaches PlaySoundA in the ANSI code page; a folder the code page
// cannot name is given by its short form. Either way the name is the file's.
TEST_F(PlaySoundCalls, AFolderOfAnyNameIsNamedSoThatTheSystemFindsTheFile)
{
    const std::filesystem::path folder = m_dir.path() / std::filesystem::path(u8"Мої програми ✓");
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(m_dir / "timer.wav", folder / "timer.wav");
    EXPECT_TRUE(m_sound->play(utf8(folder / "timer.wav"), true));
    std::string call = calls();
    ASSERT_GT(call.size(), 7u) << call;
    const std::string name = call.substr(0, call.size() - 7);
    EXPECT_EQ(call.substr(name.size()), " 20009\n");
    const DWORD attributes = GetFileAttributesA(name.c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << name;
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(name), folder / "timer.wav"))
        << name;
}

} // namespace
