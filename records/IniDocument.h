#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The memory copy of a settings file: ordered sections of ordered lines.
// Section names and keys are found without regard to letter case; where one
// occurs more than once, the last occurrence counts for reading and replacing.
// Sections and keys the program does not know are kept as they were read.
class IniDocument
{
public:
    struct Section
    {
        std::string name;
        // key "=" value lines, and lines without "=" kept as they were read.
        std::vector<std::string> lines;
        bool operator==(const Section &) const = default;
    };

    // Builds the copy from a file's bytes: lines split at CR, LF and CR LF and
    // trimmed of blanks and control characters at both ends; empty lines and
    // ";" comments dropped; "[name]" starts a section; lines before the first
    // section dropped; blanks around the first "=" removed.
    static IniDocument parse(std::string_view bytes);

    // The file's bytes: every section as its "[name]" line, its lines and an
    // empty line, every line ending in CR LF.
    std::string serialize() const;

    const std::vector<Section> &sections() const { return m_sections; }
    bool hasSection(std::string_view name) const { return findSection(name) != nullptr; }
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's line in place, or appends it to its section, which is
    // appended after the last one when it does not exist yet.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Appends a section with the given lines (key "=" value), after the last one.
    void appendSection(std::string name, std::vector<std::string> lines);
    // The key lines of a section, in order, as key and value; views into the
    // copy, valid until it changes. Empty for a missing section.
    std::vector<std::pair<std::string_view, std::string_view>>
    keyValues(std::string_view section) const;
    // Every line of a section as read, key lines and others, in order; empty
    // for a missing section.
    std::span<const std::string> lines(std::string_view section) const;
    // Erases the section, and every section whose name begins with its name.
    void eraseSectionTree(std::string_view name);
    // Whether eraseSectionTree(tree) erases a section of this name.
    static bool inSectionTree(std::string_view section, std::string_view tree);
    // The keys of a section, in order.
    std::vector<std::string> keys(std::string_view section) const;

    bool operator==(const IniDocument &) const = default;

private:
    const Section *findSection(std::string_view name) const;
    Section *findSection(std::string_view name);

    std::vector<Section> m_sections;
};

// Compares two texts ignoring the case of ASCII letters.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);
