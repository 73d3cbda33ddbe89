#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The autostart entry's text: a desktop entry (UTF-8) that starts the program.
namespace AutostartEntry {

// The program file as the one argument of an Exec line: quoted where it
// holds a character the desktop entry format reserves, with "%" doubled and
// backslashes written twice over, once for the quoting and once for the
// string. Nothing for a path with a control character, which no entry can hold.
std::optional<std::string> execArgument(const std::string &file);

// The whole entry; hidden adds Hidden=true. Nothing when the file's path
// cannot be written in an entry.
std::optional<std::string> text(std::string_view name, std::string_view icon,
                                const std::string &file, bool hidden);

// True when the entry's [Desktop Entry] group says Hidden=true.
bool isHidden(std::string_view entry);

// The program file the entry starts, as launchers read it: its TryExec, or
// else the first argument of its Exec, unquoted. Nothing when it names none.
std::optional<std::string> programFile(std::string_view entry);

} // namespace AutostartEntry
