#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The samples of a RIFF wave file, as they are stored in it.
struct WaveFile
{
    enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32, ALaw, MuLaw };

    Encoding encoding = Encoding::Signed16;
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    // Whole frames only, little-endian as in the file.
    std::vector<std::uint8_t> samples;

    std::size_t frameBytes() const;

    // The sound in a wave file's bytes; nothing when they hold no sound that
    // can be played as it is (compressed, damaged, or without a sample).
    static std::optional<WaveFile> parse(const std::vector<std::uint8_t> &bytes);
    static std::optional<WaveFile> read(const std::string &path);
};
