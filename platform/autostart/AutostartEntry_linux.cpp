/*
 * Writes the text of a desktop autostart entry and reads back what such an entry says. text builds
 * the whole entry and gives nothing when execArgument refuses the program file. isHidden and
 * programFile look their keys up through value, and for an Exec line programFile undoes the
 * escaping in the reverse of the order it was applied: string escapes first, then quotes, then
 * doubled percent signs. All of it works on strings in memory; no file is touched.
 */
#include "AutostartEntry_linux.h"

#include <utility>

namespace AutostartEntry {

namespace {

constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";

bool hasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        // Without the cast, the bytes of UTF-8 letters would be negative where char is signed and
        // would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// A string value: a backslash is written as two.
std::string stringValue(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A string value's text: the escapes \s, \n, \t, \r and \\ undone.
std::string stringText(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value[++i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            // An unknown escape stays as written, backslash included.
            out += c;
            out += value[i];
        }
    }
    return out;
}

std::optional<std::string> nonEmpty(std::string text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

// The value of a key in the [Desktop Entry] group, as written; nothing when
// the group has no such key.
std::optional<std::string_view> value(std::string_view entry, std::string_view key)
{
    bool inGroup = false;
    while (!entry.empty()) {
        const std::size_t end = entry.find('\n');
        const std::string_view line = trimmed(entry.substr(0, end));
        // Advances before the line is examined, so the continue below cannot loop forever; a last
        // line without a newline empties the rest.
        entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
        if (line.starts_with('[')) {
            // Any other group header switches the search off, so an Exec in an action group is not
            // picked up.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inGroup && equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key)
            return trimmed(line.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> execArgument(const std::string &file)
{
    if (file.empty() || hasControlCharacter(file))
        return std::nullopt;
    std::string argument;
    for (const char c : file) {
        // A single % starts a field code in Exec, so /opt/50%/app is written /opt/50%%/app.
        if (c == '%')
            argument += '%';
        argument += c;
    }
    if (file.find_first_of(Reserved) != std::string::npos) {
        std::string quoted = "\"";
        for (const char c : argument) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        argument = quoted + "\"";
    }
    // The backslashes added by quoting are doubled again as a string value: /opt/my $app becomes
    // "/opt/my \$app" and then "/opt/my \\$app".
    return stringValue(argument);
}

std::optional<std::string> text(std::string_view name, std::string_view icon,
                                const std::string &file, bool hidden)
{
    const std::optional<std::string> exec = execArgument(file);
    if (!exec)
        return std::nullopt;
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n";
    entry += "Name=" + stringValue(name) + "\n";
    entry += "Exec=" + *exec + "\n";
    // An entry whose program is gone starts nothing.
    entry += "TryExec=" + stringValue(file) + "\n";
    entry += "Icon=" + stringValue(icon) + "\n";
    entry += "Terminal=false\n";
    if (hidden)
        entry += "Hidden=true\n";
    return entry;
}

bool isHidden(std::string_view entry)
{
    // A missing key compares unequal, so such an entry counts as not hidden; the match is exact
    // and case-sensitive.
    return value(entry, "Hidden") == "true";
}

std::optional<std::string> programFile(std::string_view entry)
{
    // text writes TryExec as the bare path, so only the string escapes need undoing. When the key
    // is present but empty the result is nothing, without falling back to Exec.
    if (const std::optional<std::string_view> tryExec = value(entry, "TryExec"))
        return nonEmpty(stringText(*tryExec));
    const std::optional<std::string_view> exec = value(entry, "Exec");
    if (!exec)
        return std::nullopt;
    const std::string command = stringText(*exec);
    std::string argument;
    if (command.starts_with('"')) {
        std::size_t i = 1;
        for (; i < command.size() && command[i] != '"'; ++i) {
            if (command[i] == '\\' && i + 1 < command.size())
                ++i;
            argument += command[i];
        }
        // The closing quote never came, so no argument can be read.
        if (i == command.size())
            return std::nullopt;
    } else {
        argument = command.substr(0, command.find(' '));
    }
    std::string file;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        file += argument[i];
        // Of %% the first is kept and the second skipped; a single % passes unchanged.
        if (argument[i] == '%' && i + 1 < argument.size() && argument[i + 1] == '%')
            ++i;
    }
    return nonEmpty(file);
}

} // namespace AutostartEntry
