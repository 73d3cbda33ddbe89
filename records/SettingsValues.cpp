#include "SettingsValues.h"

#include "IniDocument.h"
#include "WholeNumber.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace SettingsValues {

namespace {

// The number an 80-bit extended image stands for, by arithmetic on its bytes:
// a 64-bit significand with an explicit integer bit, then sign and a 15-bit
// exponent biased by 16383, each least significant byte first.
double decodeExtended(const std::array<std::uint8_t, 10> &bytes)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
    const unsigned signAndExponent = bytes[8] | (unsigned(bytes[9]) << 8);
    const bool negative = signAndExponent & 0x8000;
    const int exponent = static_cast<int>(signAndExponent & 0x7FFF);
    double magnitude;
    if (exponent == 0x7FFF) {
        magnitude = (significand << 1) == 0 ? std::numeric_limits<double>::infinity()
                                            : std::numeric_limits<double>::quiet_NaN();
    } else {
        // Denormals have the smallest exponent; ldexp saturates to 0 or infinity.
        const int unbiased = (exponent == 0 ? 1 : exponent) - 16383 - 63;
        magnitude = std::ldexp(static_cast<double>(significand), unbiased);
    }
    return negative ? -magnitude : magnitude;
}

std::optional<double> readDecimal(std::string_view text)
{
    std::string number(text);
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    // Either decimal separator the user may write.
    for (char &c : number) {
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || number.empty())
        return std::nullopt;
    return value;
}

} // namespace

std::string writeBoolean(bool value)
{
    return value ? "TRUE" : "FALSE";
}

std::optional<bool> readBoolean(std::string_view value)
{
    for (const char *word : {"TRUE", "YES", "Y"}) {
        if (sameTextIgnoringCase(value, word))
            return true;
    }
    for (const char *word : {"FALSE", "NO", "N"}) {
        if (sameTextIgnoringCase(value, word))
            return false;
    }
    const std::optional<std::int32_t> number = readWholeNumber(value);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::optional<std::int32_t> readWholeNumber(std::string_view value)
{
    if (value.empty())
        return 0;
    return parseWholeNumber(value);
}

std::string writeSpinValue(std::int32_t value)
{
    std::array<std::uint8_t, 10> bytes{};
    if (value != 0) {
        const bool negative = value < 0;
        const std::uint64_t magnitude =
            negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                     : static_cast<std::uint64_t>(value);
        const int top = 63 - std::countl_zero(magnitude);
        const std::uint64_t significand = magnitude << (63 - top);
        const unsigned signAndExponent = (negative ? 0x8000u : 0u) | unsigned(16383 + top);
        for (std::size_t i = 0; i < 8; ++i)
            bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
        bytes[8] = static_cast<std::uint8_t>(signAndExponent);
        bytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
    }
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += Digits[b >> 4];
        text += Digits[b & 0xF];
    }
    return text;
}

std::optional<double> readSpinValue(std::string_view value)
{
    std::string digits(value);
    if (digits.size() % 2 != 0)
        digits.insert(digits.begin(), '0');
    if (digits.size() < 20)
        return std::nullopt;
    std::array<std::uint8_t, 10> bytes{};
    for (std::size_t i = 0; i < 10; ++i) {
        const int high = hexDigitValue(digits[2 * i]);
        const int low = hexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return readDecimal(value);
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return decodeExtended(bytes);
}

} // namespace SettingsValues
