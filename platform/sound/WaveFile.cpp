/*
 * Turns the bytes of a RIFF wave file into an encoding, a rate, a channel count and raw samples,
 * without converting the samples. Reading a path loads the whole file and hands it to the parser,
 * which walks the chunks in file order: the format chunk fills in the description, and the first
 * data chunk ends the walk. Input that cannot be read or is not supported gives an empty result.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatALaw = 6;
constexpr std::uint16_t FormatMuLaw = 7;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
// What a sound server takes at most.
constexpr std::uint32_t MaxRate = 384000;
constexpr std::uint16_t MaxChannels = 32;

// Works from the last byte down, so 0x44 0xAC gives 0xAC44, or 44100. The caller checks that the
// bytes are there, and more than four would not fit the result.
std::uint32_t le(const std::uint8_t *p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

std::optional<WaveFile::Encoding> encodingOf(std::uint16_t format, std::uint16_t bits)
{
    using E = WaveFile::Encoding;
    switch (format) {
    case FormatPcm:
        switch (bits) {
        case 8: return E::Unsigned8;
        case 16: return E::Signed16;
        case 24: return E::Signed24;
        case 32: return E::Signed32;
        }
        break;
    case FormatFloat:
        if (bits == 32)
            return E::Float32;
        break;
    case FormatALaw:
        if (bits == 8)
            return E::ALaw;
        break;
    case FormatMuLaw:
        if (bits == 8)
            return E::MuLaw;
        break;
    }
    return std::nullopt;
}

} // namespace

// The parser divides by this, so it must not be zero there: the refusal of zero channels ensures
// that.
std::size_t WaveFile::frameBytes() const
{
    std::size_t bytes = 1;
    switch (encoding) {
    case Encoding::Unsigned8:
    case Encoding::ALaw:
    case Encoding::MuLaw: bytes = 1; break;
    case Encoding::Signed16: bytes = 2; break;
    case Encoding::Signed24: bytes = 3; break;
    case Encoding::Signed32:
    case Encoding::Float32: bytes = 4; break;
    }
    return bytes * channels;
}

std::optional<WaveFile> WaveFile::parse(const std::vector<std::uint8_t> &bytes)
{
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<WaveFile> wave;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint8_t *chunk = bytes.data() + at;
        const std::size_t length = le(chunk + 4, 4);
        const std::size_t body = at + 8;
        // The length is the file's own claim and may run past its end; a claim of 1000 with 10
        // bytes left counts as 10.
        const std::size_t present = std::min(length, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (present < 16)
                return std::nullopt;
            const std::uint8_t *fmt = chunk + 8;
            std::uint16_t format = std::uint16_t(le(fmt, 2));
            const auto bits = std::uint16_t(le(fmt + 14, 2));
            if (format == FormatExtensible) {
                // The real format is the first two bytes of the sub-format's GUID.
                if (present < 40)
                    return std::nullopt;
                format = std::uint16_t(le(fmt + 24, 2));
            }
            const auto e = encodingOf(format, bits);
            if (!e)
                return std::nullopt;
            wave.emplace();
            wave->encoding = *e;
            wave->channels = std::uint16_t(le(fmt + 2, 2));
            wave->rate = le(fmt + 4, 4);
            if (wave->channels == 0 || wave->channels > MaxChannels || wave->rate == 0 || wave->rate > MaxRate)
                return std::nullopt;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame size depends on the format, so a data chunk that comes first cannot be cut
            // into frames.
            if (!wave)
                return std::nullopt;
            // A file cut short keeps the whole frames it still holds.
            const std::size_t whole = present - present % wave->frameBytes();
            // Stereo Signed16 has 4-byte frames: 10 bytes present keep 8, and 3 keep none.
            if (whole == 0)
                return std::nullopt;
            wave->samples.assign(bytes.begin() + std::ptrdiff_t(body), bytes.begin() + std::ptrdiff_t(body + whole));
            return wave;
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

std::optional<WaveFile> WaveFile::read(const std::string &path)
{
    // C streams: the C++ ones wake a good part of the library's locale
    // machinery, a cost in memory for one small file.
    std::FILE *in = std::fopen(path.c_str(), "rb");
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[65536];
    std::size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    // fread returns 0 both at the end and on an error, so the stream is asked before it is closed;
    // a half-read file would otherwise pass for a short one.
    const bool complete = !std::ferror(in);
    std::fclose(in);
    if (!complete)
        return std::nullopt;
    return parse(bytes);
}
