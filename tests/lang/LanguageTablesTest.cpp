#include "LanguageTables.h"
#include "MessageTable.h"

#include <gtest/gtest.h>

namespace {

struct Texts
{
    const char *key;
    const char *en;
    const char *uk;
    const char *ru;
};

// The window's texts in table order.
constexpr Texts Captions[] = {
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

// The run-time messages in slot order.
constexpr Texts Messages[] = {
    {"MsgTimePrefix", "Time: ", "Час: ", "Время: "},
    {"MsgInactiveTitle", "Hourwick", "Hourwick", "Hourwick"},
    {"MsgInactiveText", "Stoped - inactive", "Зупинено - неактивність",
     "Остановлено - неактивность"},
    {"MsgNewTaskCaption", "New task", "Нове завдання", "Новая задача"},
    {"MsgNewTaskPrompt", "Task", "Завдання", "Задача"},
    {"MsgDeleteText", "Delete this task?", "Видалити цю задачу?", "Удалить эту задачу?"},
    {"MsgDeleteCaption", "Delete this task?", "Видалити цю задачу?", "Удалить эту задачу?"},
    {"MsgResetText", "Reset this task?", "Скинути цю задачу?", "Сбросить эту задачу?"},
    {"MsgResetCaption", "Reset this task?", "Скинути цю задачу?", "Сбросить эту задачу?"},
    {"MsgStoppedTitle", "Hourwick", "Hourwick", "Hourwick"},
    {"MsgStoppedText", "Time is stoped", "Час зупинено", "Время остановлено"},
};

std::string field(const MessageTable &m, std::string_view slot)
{
    const std::pair<std::string_view, const std::string *> slots[] = {
        {"MsgTimePrefix", &m.MsgTimePrefix},       {"MsgInactiveTitle", &m.MsgInactiveTitle},
        {"MsgInactiveText", &m.MsgInactiveText},   {"MsgNewTaskCaption", &m.MsgNewTaskCaption},
        {"MsgNewTaskPrompt", &m.MsgNewTaskPrompt}, {"MsgDeleteText", &m.MsgDeleteText},
        {"MsgDeleteCaption", &m.MsgDeleteCaption}, {"MsgResetText", &m.MsgResetText},
        {"MsgResetCaption", &m.MsgResetCaption},   {"MsgStoppedTitle", &m.MsgStoppedTitle},
        {"MsgStoppedText", &m.MsgStoppedText}};
    for (const auto &[name, text] : slots) {
        if (name == slot)
            return *text;
    }
    ADD_FAILURE() << "no slot " << slot;
    return {};
}

TEST(LanguageTables, EveryKeyInTableOrderInEachLanguage)
{
    const LanguageTables tables = LanguageTables::build();
    const struct
    {
        const char *code;
        const LanguageTable *table;
        const char *Texts::*text;
    } languages[] = {{"en", &tables.LangTableEn, &Texts::en},
                     {"uk", &tables.LangTableUk, &Texts::uk},
                     {"ru", &tables.LangTableRu, &Texts::ru}};
    for (const auto &language : languages) {
        ASSERT_EQ(language.table->size(), std::size(Captions)) << language.code;
        EXPECT_EQ(tables.forCode(language.code), language.table);
        for (std::size_t i = 0; i < std::size(Captions); ++i) {
            const Texts &t = Captions[i];
            EXPECT_EQ((*language.table)[i], std::string(t.key) + "=" + t.*language.text)
                << language.code << " line " << i + 1;
            EXPECT_EQ(lookUp(*language.table, t.key), t.*language.text) << t.key;
        }
    }
}

TEST(LanguageTables, SpellingsOfTheProgramAreKept)
{
    const LanguageTables tables = LanguageTables::build();
    EXPECT_EQ(tables.LangTableEn.front(), "SBStart=Start");
    // "тiк" with the Latin small letter i between Cyrillic т and к.
    EXPECT_EQ(
        tables.LangTableUk.back(),
        "CheckBoxTictac-Hint=\xD0\x92\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8\xD1\x82\xD0\xB8 "
        "\xD1\x82\x69\xD0\xBA-\xD1\x82\xD0\xB0\xD0\xBA");
    EXPECT_EQ(MessageTable().MsgInactiveText, "Stoped - inactive");
    EXPECT_EQ(MessageTable().MsgStoppedText, "Time is stoped");
}

TEST(LanguageTables, OnlyExactCodesChooseATable)
{
    const LanguageTables tables = LanguageTables::build();
    for (const char *code : {"EN", "Uk", "ru ", "", "de", "english"}) {
        EXPECT_EQ(tables.forCode(code), nullptr) << code;
        EXPECT_FALSE(MessageTable::forCode(code).has_value()) << code;
    }
    EXPECT_EQ(lookUp(tables.LangTableEn, "NoSuchKey"), "");
    EXPECT_EQ(lookUp(tables.LangTableEn, "SBStart-"), "");
}

TEST(MessageTable, EverySlotInEachLanguage)
{
    EXPECT_EQ(MessageTable(), *MessageTable::forCode("en"));
    for (const Texts &t : Messages) {
        EXPECT_EQ(field(*MessageTable::forCode("en"), t.key), t.en) << t.key;
        EXPECT_EQ(field(*MessageTable::forCode("uk"), t.key), t.uk) << t.key;
        EXPECT_EQ(field(*MessageTable::forCode("ru"), t.key), t.ru) << t.key;
    }
}

} // namespace
