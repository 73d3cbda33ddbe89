/*
 * Checks how WaveFile turns bytes into an encoding, channel count, rate and samples, and which
 * inputs it refuses. Two tables of files built with WaveBytes drive the parse tests: one lists the
 * expected fields for each file, the other only files that must give nothing. A last test goes
 * through the disk with read instead of parse.
 */
#include "TempDirectory.h"
#include "WaveBytes.h"
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace WaveBytes;

using E = WaveFile::Encoding;

// Four bytes are whole frames for frame sizes of 1, 2 and 4 bytes. Six are two 24-bit samples, or
// one and a half frames of 16-bit stereo.
const Bytes FourBytes{1, 2, 3, 4};
const Bytes SixBytes{1, 2, 3, 4, 5, 6};

Bytes oddListChunk()
{
    Bytes b;
    tag(b, "LIST");
    // The declared size is 3 although 4 bytes follow, since RIFF does not count the pad byte. A
    // reader that trusts the size alone would look for the next chunk one byte early.
    put(b, 3, 4);
    b.insert(b.end(), {'a', 'b', 'c', 0}); // three bytes and the pad byte
    return b;
}

struct Playable
{
    const char *label;
    Bytes file;
    E encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    Bytes samples;

    // GoogleTest finds this by argument type and prints the label in place of the raw bytes.
    friend void PrintTo(const Playable &c, std::ostream *os) { *os << c.label; }
};

class PlayableWave : public testing::TestWithParam<Playable>
{
};

TEST_P(PlayableWave, GivesItsSamplesAsStored)
{
    const Playable &c = GetParam();
    const std::optional<WaveFile> wave = WaveFile::parse(c.file);
    // Stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->encoding, c.encoding);
    EXPECT_EQ(wave->channels, c.channels);
    EXPECT_EQ(wave->rate, c.rate);
    EXPECT_EQ(wave->samples, c.samples);
}

// The samples column holds what must remain after parsing. In 16-bit stereo a frame is 4 bytes, so
// 6 stored bytes leave 4; a chunk that declares 44100 bytes but holds 6 keeps all 6, which are
// three mono frames. For format 0xFFFE the encoding follows the sub-format: 1 for integers, 3 for
// float.
INSTANTIATE_TEST_SUITE_P(
    WaveFile, PlayableWave,
    testing::Values(
        Playable{"16-bit mono, as the build writes it", riff({fmtChunk(1, 1, 22050, 16), dataChunk(FourBytes)}),
                 E::Signed16, 1, 22050, FourBytes},
        Playable{"8-bit stereo", riff({fmtChunk(1, 2, 8000, 8), dataChunk(FourBytes)}), E::Unsigned8, 2, 8000,
                 FourBytes},
        Playable{"24-bit", riff({fmtChunk(1, 1, 48000, 24), dataChunk(SixBytes)}), E::Signed24, 1, 48000,
                 SixBytes},
        Playable{"32-bit", riff({fmtChunk(1, 1, 44100, 32), dataChunk(FourBytes)}), E::Signed32, 1, 44100,
                 FourBytes},
        Playable{"32-bit float", riff({fmtChunk(3, 1, 44100, 32), dataChunk(FourBytes)}), E::Float32, 1, 44100,
                 FourBytes},
        Playable{"A-law", riff({fmtChunk(6, 1, 8000, 8), dataChunk(FourBytes)}), E::ALaw, 1, 8000, FourBytes},
        Playable{"mu-law", riff({fmtChunk(7, 1, 8000, 8), dataChunk(FourBytes)}), E::MuLaw, 1, 8000, FourBytes},
        Playable{"extensible, 16-bit stereo", riff({fmtChunk(0xFFFE, 2, 48000, 16, 1), dataChunk(FourBytes)}),
                 E::Signed16, 2, 48000, FourBytes},
        Playable{"extensible float", riff({fmtChunk(0xFFFE, 1, 48000, 32, 3), dataChunk(FourBytes)}), E::Float32,
                 1, 48000, FourBytes},
        Playable{"an odd-sized chunk before the format is skipped with its pad byte",
                 riff({oddListChunk(), fmtChunk(1, 1, 22050, 16), oddListChunk(), dataChunk(FourBytes)}),
                 E::Signed16, 1, 22050, FourBytes},
        Playable{"a half frame at the end is dropped", riff({fmtChunk(1, 2, 22050, 16), dataChunk(SixBytes)}),
                 E::Signed16, 2, 22050, FourBytes},
        Playable{"a file cut short keeps the frames it holds",
                 riff({fmtChunk(1, 1, 22050, 16), dataChunk(SixBytes, 44100)}), E::Signed16, 1, 22050,
                 SixBytes}));

struct Unplayable
{
    const char *label;
    Bytes file;

    friend void PrintTo(const Unplayable &c, std::ostream *os) { *os << c.label; }
};

class UnplayableWave : public testing::TestWithParam<Unplayable>
{
};

TEST_P(UnplayableWave, GivesNothing)
{
    EXPECT_FALSE(WaveFile::parse(GetParam().file));
}

// Overwrites four bytes at offset at, which must leave room for them. The vector is taken by
// value, so Good stays unchanged. At offset 8 of a format chunk the four bytes are the format and
// channel fields, not a tag.
Bytes withTag(Bytes b, std::size_t at, const char *four)
{
    std::copy(four, four + 4, b.begin() + std::ptrdiff_t(at));
    return b;
}

Bytes shortFormat()
{
    Bytes f = fmtChunk(1, 1, 22050, 16);
    // Low byte of the little-endian chunk size. Size and content shrink together from 16 to 14,
    // which drops the bits-per-sample field.
    f[4] = 14;
    f.resize(8 + 14);
    return f;
}

// Uses FourBytes, so it must stay below it: constants in one source file are initialised in order
// of definition.
const Bytes Good = riff({fmtChunk(1, 1, 22050, 16), dataChunk(FourBytes)});

// The 64-bit and 33-channel cases carry 8 and 33 bytes, exactly one frame each, so they cannot be
// refused merely for lack of a whole frame.
INSTANTIATE_TEST_SUITE_P(
    WaveFile, UnplayableWave,
    testing::Values(Unplayable{"empty", {}}, Unplayable{"not RIFF", withTag(Good, 0, "RIFX")},
                    Unplayable{"not WAVE", withTag(Good, 8, "AVI ")},
                    Unplayable{"only the header", Bytes(Good.begin(), Good.begin() + 12)},
                    Unplayable{"samples before the format", riff({dataChunk(FourBytes), fmtChunk(1, 1, 22050, 16)})},
                    Unplayable{"no samples", riff({fmtChunk(1, 1, 22050, 16), dataChunk({})})},
                    Unplayable{"less than one frame", riff({fmtChunk(1, 2, 22050, 16), dataChunk({1, 2})})},
                    Unplayable{"a format chunk too short", riff({shortFormat(), dataChunk(FourBytes)})},
                    Unplayable{"compressed (ADPCM)", riff({fmtChunk(2, 1, 22050, 4), dataChunk(FourBytes)})},
                    Unplayable{"12-bit", riff({fmtChunk(1, 1, 22050, 12), dataChunk(FourBytes)})},
                    Unplayable{"64-bit float", riff({fmtChunk(3, 1, 22050, 64), dataChunk(Bytes(8, 0))})},
                    Unplayable{"no channels", riff({fmtChunk(1, 0, 22050, 16), dataChunk(FourBytes)})},
                    Unplayable{"33 channels", riff({fmtChunk(1, 33, 22050, 8), dataChunk(Bytes(33, 0))})},
                    Unplayable{"rate 0", riff({fmtChunk(1, 1, 0, 16), dataChunk(FourBytes)})},
                    Unplayable{"rate above what a server takes", riff({fmtChunk(1, 1, 384001, 16), dataChunk(FourBytes)})},
                    Unplayable{"extensible without its extension",
                               riff({withTag(fmtChunk(1, 1, 22050, 16), 8, "\xFE\xFF\x01\x00"), dataChunk(FourBytes)})}));

TEST(WaveFileRead, ReadsTheFileAndNothingWhenThereIsNone)
{
    const TempDirectory dir;
    const std::filesystem::path path = dir / "sound.wav";
    // An even size, so no half frame of 16-bit mono is dropped and the samples must come back
    // complete. The pattern makes neighbouring bytes differ, so shifted data would show.
    Bytes big(200000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = std::uint8_t(i * 7);
    const Bytes file = riff({fmtChunk(1, 1, 22050, 16), dataChunk(big)});
    writeBytes(path, std::string(file.begin(), file.end()));
    const std::optional<WaveFile> wave = WaveFile::read(path.string());
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples, big);
    std::filesystem::remove(path);
    EXPECT_FALSE(WaveFile::read(path.string()));
}

} // namespace
