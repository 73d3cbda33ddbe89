/*
 * Maps each language to its code and back; the reverse lookup compares against languageCode
 * itself, so the two directions cannot disagree.
 */
#include "Language.h"

std::string_view languageCode(Language language)
{
    switch (language) {
    case Language::En:
        return "en";
    case Language::Uk:
        return "uk";
    case Language::Ru:
        break;
    }
    return "ru";
}

std::optional<Language> languageOfCode(std::string_view code)
{
    for (const Language language : Languages) {
        if (languageCode(language) == code)
            return language;
    }
    return std::nullopt;
}
