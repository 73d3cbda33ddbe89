// The settings file: whatever is read, written and read again gives the same
// memory copy, and writing it again the same bytes.
#include "IniDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const IniDocument first = IniDocument::parse(bytes);
    const std::string written = first.serialize();
    const IniDocument second = IniDocument::parse(written);
    if (!(second == first))
        std::abort();
    if (second.serialize() != written)
        std::abort();
    return 0;
}
