/*
 * Builds wave files in memory from nested pieces: put and tag append raw fields, fmtChunk and
 * dataChunk make chunks from them, and riff joins the chunks under one header. Nothing is
 * validated, so tests can also describe files that a reader must refuse.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// Wave files made byte by byte, for the tests of the reader and the module.
namespace WaveBytes {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of v, least significant first: 8000 (0x1F40) in four bytes becomes 40 1F
// 00 00.
inline void put(Bytes &b, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

inline void tag(Bytes &b, const char *four)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(four[i]));
}

inline Bytes fmtChunk(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
               std::uint16_t subFormat = 0)
{
    Bytes b;
    tag(b, "fmt ");
    // A nonzero subFormat adds 24 bytes to the basic 16: size field 2, bits 2, mask 4, format 2
    // and 14 more.
    put(b, subFormat ? 40 : 16, 4);
    put(b, format, 2);
    put(b, channels, 2);
    put(b, rate, 4);
    put(b, rate * channels * bits / 8, 4);
    put(b, channels * bits / 8, 2);
    put(b, bits, 2);
    if (subFormat) {
        put(b, 22, 2); // extension size
        put(b, bits, 2);
        put(b, 0, 4); // channel mask
        put(b, subFormat, 2);
        const std::uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), guidRest, guidRest + 14);
    }
    return b;
}

// A nonzero declared size replaces the true one, to imitate a truncated file. An odd number of
// samples gets no pad byte.
inline Bytes dataChunk(const Bytes &samples, std::uint32_t declared = 0)
{
    Bytes b;
    tag(b, "data");
    put(b, declared ? declared : std::uint32_t(samples.size()), 4);
    b.insert(b.end(), samples.begin(), samples.end());
    return b;
}

inline Bytes riff(std::initializer_list<Bytes> chunks)
{
    Bytes body;
    tag(body, "WAVE");
    for (const Bytes &c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    tag(b, "RIFF");
    // Counts "WAVE" and the chunks but not these first 8 bytes.
    put(b, std::uint32_t(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

} // namespace WaveBytes
