#pragma once

#include <cstddef>
#include <string_view>

// The columns a terminal gives a UTF-8 text: two for an East Asian wide or
// full-width character, none for a combining mark or a format character,
// one for every other character. An invalid byte takes one column.
std::size_t displayWidth(std::string_view utf8);
