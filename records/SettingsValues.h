#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How single values are written to and read from the settings file.
namespace SettingsValues {

// "TRUE" or "FALSE".
std::string writeBoolean(bool value);
// "TRUE", "YES", "Y" are true and "FALSE", "NO", "N" false, in any case;
// anything else is read as a whole number, non-zero meaning true, an empty
// value false. Nothing for a value that is none of these.
std::optional<bool> readBoolean(std::string_view value);

// A whole number by the lenient rules of task totals; an empty value is 0.
// Nothing for a value that does not read.
std::optional<std::int32_t> readWholeNumber(std::string_view value);

// A spin value: the ten bytes of an 80-bit extended-precision number, first
// byte first, as twenty upper-case hexadecimal digits (120 is
// "00000000000000F00540").
std::string writeSpinValue(std::int32_t value);
// Reads a spin value. Either case of hexadecimal digits; an odd number of
// characters reads as if a "0" stood before them; characters after the
// twentieth are ignored. Fewer than ten bytes give nothing; a non-hexadecimal
// pair makes the whole value read as a decimal number instead (nothing if it
// is not one either). Every image gives a defined number: infinities and huge
// values stay as they are, for the spin edit to crop; NaN reads as NaN.
std::optional<double> readSpinValue(std::string_view value);

} // namespace SettingsValues
