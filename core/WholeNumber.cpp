/*
 * Reads signed 32-bit numbers from text and adds them within that range. parseWholeNumber takes
 * off blanks and sign, then picks hexadecimal or decimal by the prefix. Both paths gather digits
 * in 64 bits and check the range after each one, so input of any length is refused before the
 * value can wrap.
 */
#include "WholeNumber.h"

#include <algorithm>
#include <bit>
#include <limits>

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

std::optional<std::uint32_t> parseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string_view rest = text.substr(i);

    std::string_view hexDigits;
    bool isHex = false;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexDigits = rest.substr(2);
        isHex = true;
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hexDigits = rest.substr(1);
        isHex = true;
    }
    if (isHex) {
        // A hexadecimal number is a 32-bit pattern taken as a signed value.
        const auto bits = parseHex(hexDigits);
        if (!bits)
            return std::nullopt;
        // Negation is done unsigned, where it wraps by definition: "$FFFFFFFF" reads as -1 and
        // "-$FFFFFFFF" as 1.
        const std::uint32_t signedBits = negative ? 0u - *bits : *bits;
        return std::bit_cast<std::int32_t>(signedBits);
    }

    // Reached by empty text, blanks alone or a lone sign.
    if (rest.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b)
{
    // The sum is formed in a wider type, so it is exact before clamping: 2147483647 + 1 stays
    // 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<std::int32_t>(std::clamp<long long>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
