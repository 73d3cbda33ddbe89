// Wave files: any bytes give nothing or a sound of whole frames, in a format a
// sound server takes, copied from one stretch of the file.
#include "WaveFile.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto wave = WaveFile::parse(bytes);
    if (!wave)
        return 0;
    if (wave->samples.empty() || wave->samples.size() % wave->frameBytes() != 0)
        std::abort();
    if (wave->channels < 1 || wave->channels > 32 || wave->rate < 1 || wave->rate > 384000)
        std::abort();
    if (std::search(bytes.begin(), bytes.end(), wave->samples.begin(), wave->samples.end()) == bytes.end())
        std::abort();
    return 0;
}
