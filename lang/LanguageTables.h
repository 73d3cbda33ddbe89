#pragma once

#include <string>
#include <string_view>
#include <vector>

// The captions and hints of the window in one language: 19 lines of the form
// key "=" text, in a fixed order. A key is a control's name, with "-Hint" added
// for the control's hint. Texts are UTF-8.
using LanguageTable = std::vector<std::string>;

struct LanguageTables
{
    LanguageTable LangTableEn;
    LanguageTable LangTableUk;
    LanguageTable LangTableRu;

    // Builds the English, Ukrainian and Russian tables.
    static LanguageTables build();

    // The table of a language code, compared exactly: "en", "uk" or "ru".
    // Nothing for any other code.
    const LanguageTable *forCode(std::string_view code) const;
};

// Everything after the first "=" of the key's line; empty when the key is missing.
std::string lookUp(const LanguageTable &table, std::string_view key);

// What the language menu calls a language: its own name for itself, for the
// codes "en", "uk" and "ru"; empty for any other code.
std::string languageName(std::string_view code);

// The name a screen reader gives the one control that shows no caption and has
// no hint, the run display ("JvLabelDisplay"), in the language of the table;
// empty for any other control and for a table of no language.
std::string screenReaderName(const LanguageTable &table, std::string_view control);
