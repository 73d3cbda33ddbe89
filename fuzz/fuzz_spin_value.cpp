// Spin values: any stored text reads to a defined number or to nothing, and
// a whole number in the spin edits' range comes back from its own image.
#include "SettingsValues.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto value = SettingsValues::readSpinValue(text);
    if (value && !std::isnan(*value) && *value >= 10 && *value <= 1000) {
        const auto whole = static_cast<std::int32_t>(std::lround(*value));
        if (SettingsValues::readSpinValue(SettingsValues::writeSpinValue(whole)) != double(whole))
            std::abort();
    }
    if (size >= 4) {
        std::int32_t any;
        __builtin_memcpy(&any, data, sizeof any);
        if (SettingsValues::readSpinValue(SettingsValues::writeSpinValue(any)) != double(any))
            std::abort();
    }
    return 0;
}
