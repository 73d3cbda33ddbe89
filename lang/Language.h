#pragma once

#include <optional>
#include <string_view>

// The program's interface languages, in the order of the display's menu.
enum class Language
{
    En,
    Uk,
    Ru
};

inline constexpr Language Languages[] = {Language::En, Language::Uk, Language::Ru};

// The code of a language's tables: "en", "uk" or "ru".
std::string_view languageCode(Language language);
// The language of a code, compared exactly; nothing for any other code.
std::optional<Language> languageOfCode(std::string_view code);
