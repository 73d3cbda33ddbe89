/*
 * Folds text by decoding one code point at a time, shifting it by the table run that covers it,
 * and encoding the result. ASCII skips the table.
 */
#include "CaseFold.h"

#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Covers first, first + stride and so on up to last; each folds by adding delta.
struct FoldRun
{
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::int32_t stride;
};

// Must stay sorted by first without overlaps, because the search tries only the last run starting
// at or before c.
constexpr FoldRun FoldRuns[] = {
#include "CaseFoldTable.inc"
};

char32_t foldCodePoint(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    const auto run =
        std::upper_bound(std::begin(FoldRuns), std::end(FoldRuns), c,
                         [](char32_t value, const FoldRun &r) { return value < r.first; });
    if (run == std::begin(FoldRuns))
        return c;
    const FoldRun &r = *std::prev(run);
    // With first 0x100, stride 2 and delta 1, 0x102 becomes 0x103, while 0x103 falls between steps
    // and stays.
    if (c > r.last || (c - r.first) % static_cast<char32_t>(r.stride) != 0)
        return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + r.delta);
}

void encode(char32_t c, std::string &out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string foldCase(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t c;
        const std::size_t n = decodeUtf8(utf8, c);
        if (n == 0) {
            // Copying a single byte and retrying at the next keeps the loop advancing.
            out += utf8.front();
            utf8.remove_prefix(1);
            continue;
        }
        encode(foldCodePoint(c), out);
        utf8.remove_prefix(n);
    }
    return out;
}
