// Writes the tic-tac sound: one second of 16-bit mono PCM at 22050 Hz holding
// a "tic" at its start and a lower "tac" half a second later, each a short
// decaying tone over a click, so that the loop ticks with the run's seconds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rate = 22050;

void addTick(std::vector<double> &samples, int start, double frequency, double loudness)
{
    const double pi = std::acos(-1.0);
    const int length = Rate * 45 / 1000;
    std::uint32_t noise = 12345;
    for (int i = 0; i < length && start + i < int(samples.size()); ++i) {
        const double t = double(i) / Rate;
        noise = noise * 1103515245u + 12345u;
        const double click = i < Rate / 1000 ? (double(noise >> 16) / 32768.0 - 1.0) : 0.0;
        const double tone =
            std::sin(2 * pi * frequency * t) + 0.4 * std::sin(2 * pi * frequency * 2.7 * t);
        samples[std::size_t(start + i)] +=
            loudness * std::exp(-t * 90) * (0.7 * tone + 0.5 * click);
    }
}

void put16(std::FILE *f, unsigned v)
{
    std::fputc(int(v & 0xFF), f);
    std::fputc(int((v >> 8) & 0xFF), f);
}

void put32(std::FILE *f, std::uint32_t v)
{
    put16(f, v & 0xFFFF);
    put16(f, v >> 16);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_timer_wav OUT.wav\n");
        return 2;
    }
    std::vector<double> samples(Rate, 0.0);
    addTick(samples, 0, 2100, 0.55);
    addTick(samples, Rate / 2, 1500, 0.45);

    std::FILE *f = std::fopen(argv[1], "wb");
    if (!f)
        return 1;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::fputs("RIFF", f);
    put32(f, 36 + dataBytes);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, Rate);
    put32(f, Rate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fputs("data", f);
    put32(f, dataBytes);
    for (double s : samples) {
        const long v = std::lround(std::fmax(-1.0, std::fmin(1.0, s)) * 32767);
        put16(f, unsigned(std::uint16_t(std::int16_t(v))));
    }
    return std::fclose(f) == 0 ? 0 : 1;
}
