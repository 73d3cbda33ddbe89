#include "DisplayWidth.h"

#include "Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

struct WidthRun
{
    char32_t first;
    char32_t last;
    unsigned char width;
};

constexpr WidthRun WidthRuns[] = {
#include "DisplayWidthTable.inc"
};

std::size_t widthOf(char32_t c)
{
    const auto run =
        std::upper_bound(std::begin(WidthRuns), std::end(WidthRuns), c,
                         [](char32_t value, const WidthRun &r) { return value < r.first; });
    if (run == std::begin(WidthRuns) || c > std::prev(run)->last)
        return 1;
    return std::prev(run)->width;
}

} // namespace

std::size_t displayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    while (!utf8.empty()) {
        char32_t c;
        const std::size_t length = decodeUtf8(utf8, c);
        if (length == 0) {
            ++width;
            utf8.remove_prefix(1);
            continue;
        }
        width += widthOf(c);
        utf8.remove_prefix(length);
    }
    return width;
}
