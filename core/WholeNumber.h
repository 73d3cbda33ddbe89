#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a whole number the lenient way task totals and stored numbers are read:
// leading blanks, an optional sign, then decimal digits or a hexadecimal number
// introduced by "$", "x", "X", "0x" or "0X". Anything else, trailing characters
// included, or a decimal value outside the signed 32-bit range, gives no number.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// The value of a hexadecimal digit of either case, or -1.
int hexDigitValue(char c);

// a + b, staying at the end of the signed 32-bit range instead of leaving it:
// a total written wider would read back as 0 and the task's hours would be lost.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);
