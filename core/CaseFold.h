#pragma once

#include <string>
#include <string_view>

// The text with every letter replaced by its simple case folding (Unicode),
// so that two texts that differ only in letter case, in any script, fold to
// the same text. Bytes that are not valid UTF-8 are kept as they are.
std::string foldCase(std::string_view utf8);
