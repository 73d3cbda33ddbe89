#include "LanguageTables.h"

#include "Language.h"

namespace {

// Each key with its English, Ukrainian and Russian text, in table order.
struct KeyTexts
{
    const char *key;
    const char *en;
    const char *uk;
    const char *ru;
};

// In the Ukrainian text of CheckBoxTictac-Hint the "i" of "тiк" is the Latin
// letter (0x69), as the program has always shown it; every other "і" in the
// Ukrainian texts is the Cyrillic one.
constexpr KeyTexts Keys[] = {
    {"SBStart", "Start", "Старт", "Старт"},
    {"SBStop", "Stop", "Стоп", "Стоп"},
    {"SBHide", "Hide", "Сховати", "Скрыть"},
    {"SBTaskAdd", "Add", "Додати", "Добавить"},
    {"SBTaskAdd-Hint", "Add new task", "Додати нове завдання", "Добавить новую задачу"},
    {"SBTaskDelete", "Delete", "Видалити", "Удалить"},
    {"SBTaskDelete-Hint", "Delete task", "Видалити завдання", "Удалить задачу"},
    {"SBTaskNull", "Reset", "Скинути", "Сбросить"},
    {"SBTaskNull-Hint", "Reset time", "Скинути час", "Сбросить время"},
    {"CheckBInactive", "Inactive", "Неактивність", "Неактивность"},
    {"CheckBInactive-Hint", "Detect Inactive User", "Відстежувати неактивність користувача",
     "Отслеживать неактивность пользователя"},
    {"CheckBNotification", "Notification", "Повідомлення", "Уведомления"},
    {"CheckBNotification-Hint", "Periodic notification of the current task",
     "Періодично повідомляти про поточне завдання", "Периодически уведомлять о текущей задаче"},
    {"StaticTextLogFile", "Log file", "Лог-файл", "Лог-файл"},
    {"LabelTimeHeader", "Time:", "Час:", "Время:"},
    {"ComboBoxTask-Hint", "Select task...", "Виберіть завдання...", "Выберите задачу..."},
    {"SpinEditInactive-Hint", "Timeout (seconds)", "Таймаут (секунди)", "Таймаут (секунды)"},
    {"SpinEditNotification-Hint", "Reminder time (seconds)", "Період нагадування (секунди)",
     "Период напоминания (секунды)"},
    {"CheckBoxTictac-Hint", "Enable tic-tac", "Включити тiк-так", "Включить тик-так"},
};

} // namespace

LanguageTables LanguageTables::build()
{
    LanguageTables tables;
    for (const KeyTexts &k : Keys) {
        const std::string key = std::string(k.key) + "=";
        tables.LangTableEn.push_back(key + k.en);
        tables.LangTableUk.push_back(key + k.uk);
        tables.LangTableRu.push_back(key + k.ru);
    }
    return tables;
}

const LanguageTable *LanguageTables::forCode(std::string_view code) const
{
    const std::optional<Language> language = languageOfCode(code);
    if (!language)
        return nullptr;
    switch (*language) {
    case Language::En:
        return &LangTableEn;
    case Language::Uk:
        return &LangTableUk;
    case Language::Ru:
        break;
    }
    return &LangTableRu;
}

std::string lookUp(const LanguageTable &table, std::string_view key)
{
    for (const std::string &line : table) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && std::string_view(line).substr(0, equals) == key)
            return line.substr(equals + 1);
    }
    return std::string();
}

std::string languageName(std::string_view code)
{
    const std::optional<Language> language = languageOfCode(code);
    if (!language)
        return std::string();
    switch (*language) {
    case Language::En:
        return "English";
    case Language::Uk:
        return "Українська";
    case Language::Ru:
        break;
    }
    return "Русский";
}

namespace {

// What a screen reader calls a control whose caption is no name (the display
// shows the run's time) and which has no hint to be named by.
constexpr KeyTexts ScreenReaderNames[] = {
    {"JvLabelDisplay", "Run time", "Час роботи", "Время работы"},
};

} // namespace

std::string screenReaderName(const LanguageTable &table, std::string_view control)
{
    const LanguageTables tables = LanguageTables::build();
    for (const KeyTexts &k : ScreenReaderNames) {
        if (control != k.key)
            continue;
        if (table == tables.LangTableEn)
            return k.en;
        if (table == tables.LangTableUk)
            return k.uk;
        if (table == tables.LangTableRu)
            return k.ru;
    }
    return std::string();
}
