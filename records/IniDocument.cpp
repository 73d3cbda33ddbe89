/*
 * Turns settings text into sections of plain lines, lets them be looked up and changed, and turns
 * them back into text. Parsing stores a key line as key, "=" and value with no blanks around the
 * first "=", so the lookups can cut a line at that sign without trimming again. Lookups go through
 * findSection, which searches from the end, as does the search for a key in value and setValue.
 * Comments and empty lines are not stored, so text that is parsed and serialized comes back
 * without them.
 */
#include "IniDocument.h"

#include <utility>

namespace {

std::string_view trimmed(std::string_view text)
{
    // The cast matters where char is signed: a letter above 127 in a code page would be negative,
    // compare as below a blank and be cut off.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

char lowerAscii(char c)
{
    // Bytes outside A to Z pass unchanged whatever the locale, so letters of a code page or of
    // UTF-8 match only byte for byte.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// The key of a line, or nothing for a line without "=".
std::optional<std::string_view> keyOf(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    // The view points into the line and ends before the "=", so the value starts at the key's size
    // plus 1: for "Count=3" the key has 5 characters and the value begins at 6.
    return line.substr(0, equals);
}

} // namespace

bool sameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

IniDocument IniDocument::parse(std::string_view bytes)
{
    IniDocument document;
    Section *current = nullptr;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = trimmed(bytes.substr(start, end - start));
        start = end;
        // CR LF is stepped over as one line end; at the end of the bytes nothing is added, and the
        // loop stops.
        if (start < bytes.size())
            start += (bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n')
                         ? 2
                         : 1;

        if (line.empty() || line.front() == ';')
            continue;
        // The line is already trimmed, so "  [ Form1 ]" starts the section "Form1". A name seen
        // before starts another section and is not merged with the earlier one.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            document.m_sections.push_back(
                {std::string(trimmed(line.substr(1, line.size() - 2))), {}});
            // Taken anew after each push_back, since growing the vector may move the sections and
            // leave the old pointer dangling.
            current = &document.m_sections.back();
            continue;
        }
        if (!current)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            current->lines.emplace_back(line);
            continue;
        }
        // Only the first "=" separates, so "a = b = c" is stored as "a=b = c".
        std::string keyLine(trimmed(line.substr(0, equals)));
        keyLine += '=';
        keyLine += trimmed(line.substr(equals + 1));
        current->lines.push_back(std::move(keyLine));
    }
    return document;
}

std::string IniDocument::serialize() const
{
    std::string out;
    for (const Section &section : m_sections) {
        out += '[';
        out += section.name;
        out += "]\r\n";
        for (const std::string &line : section.lines) {
            out += line;
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

const IniDocument::Section *IniDocument::findSection(std::string_view name) const
{
    for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it) {
        if (sameTextIgnoringCase(it->name, name))
            return &*it;
    }
    return nullptr;
}

IniDocument::Section *IniDocument::findSection(std::string_view name)
{
    // Casting const away is allowed here because this overload runs on a document that is not
    // const.
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

// A key with nothing after its "=" gives an empty string, which differs from the nothing given for
// a missing section or key.
std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    for (auto it = s->lines.rbegin(); it != s->lines.rend(); ++it) {
        const auto lineKey = keyOf(*it);
        if (lineKey && sameTextIgnoringCase(*lineKey, key))
            return it->substr(lineKey->size() + 1);
    }
    return std::nullopt;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line(key);
    line += '=';
    line += value;
    Section *s = findSection(section);
    if (!s) {
        m_sections.push_back({std::string(section), {std::move(line)}});
        return;
    }
    for (auto it = s->lines.rbegin(); it != s->lines.rend(); ++it) {
        const auto lineKey = keyOf(*it);
        // lineKey views the very line that is replaced here, so it must not be used after the
        // assignment; the return sees to that.
        if (lineKey && sameTextIgnoringCase(*lineKey, key)) {
            *it = std::move(line);
            return;
        }
    }
    s->lines.push_back(std::move(line));
}

bool IniDocument::inSectionTree(std::string_view section, std::string_view tree)
{
    // The prefix needs no separator after it: the tree "Form1" takes in "Form1\Items" and "Form10"
    // alike.
    return sameTextIgnoringCase(section, tree) || section.starts_with(tree);
}

void IniDocument::eraseSectionTree(std::string_view name)
{
    // Unlike a lookup, this reaches every section that matches, earlier ones of a repeated name
    // included.
    std::erase_if(m_sections, [&](const Section &s) { return inSectionTree(s.name, name); });
}

std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    std::vector<std::string> result;
    if (const Section *s = findSection(section)) {
        for (const std::string &line : s->lines) {
            if (const auto key = keyOf(line))
                result.emplace_back(*key);
        }
    }
    return result;
}

void IniDocument::appendSection(std::string name, std::vector<std::string> lines)
{
    // No search for an existing section of that name: an earlier one stays in the document, but
    // lookups then find the new one.
    m_sections.push_back({std::move(name), std::move(lines)});
}

std::vector<std::pair<std::string_view, std::string_view>>
IniDocument::keyValues(std::string_view section) const
{
    std::vector<std::pair<std::string_view, std::string_view>> result;
    if (const Section *s = findSection(section)) {
        for (const std::string &line : s->lines) {
            if (const auto key = keyOf(line))
                result.emplace_back(*key, std::string_view(line).substr(key->size() + 1));
        }
    }
    return result;
}

std::span<const std::string> IniDocument::lines(std::string_view section) const
{
    const Section *s = findSection(section);
    // A missing section and one without lines look the same here; hasSection tells them apart.
    return s ? std::span<const std::string>(s->lines) : std::span<const std::string>();
}
