/*
 * Picks the run-time message texts for a language code. The code first goes through
 * languageOfCode, so an unknown one gives nothing rather than English, and the language found
 * selects one table, built afresh on each call and returned by value. English comes from the
 * defaults in the struct; Ukrainian and Russian set each field themselves.
 */
#include "MessageTable.h"

#include "Language.h"

std::optional<MessageTable> MessageTable::forCode(std::string_view code)
{
    const std::optional<Language> language = languageOfCode(code);
    if (!language)
        return std::nullopt;
    switch (*language) {
    case Language::En:
        // The member defaults are the English texts, so a change to them there changes this table.
        return MessageTable();
    case Language::Uk:
        // Designated initializers must follow the declaration order of the fields, and a field
        // left out would stay English. The numbers in %1 and %2 tie a text to its values, so a
        // translation may place them in either order but must keep the numbers.
        return MessageTable{
            .MsgTimePrefix = "Час: ",
            .MsgInactiveTitle = "Hourwick",
            .MsgInactiveText = "Зупинено - неактивність",
            .MsgNewTaskCaption = "Нове завдання",
            .MsgNewTaskPrompt = "Завдання",
            .MsgDeleteText = "Видалити цю задачу?",
            .MsgDeleteCaption = "Видалити цю задачу?",
            .MsgResetText = "Скинути цю задачу?",
            .MsgResetCaption = "Скинути цю задачу?",
            .MsgStoppedTitle = "Hourwick",
            .MsgStoppedText = "Час зупинено",
            .MsgRecoveredTitle = "Hourwick",
            .MsgRecoveredText = "Hourwick несподівано завершив роботу. Відрізок часу %1 "
                                "для «%2» додано до задачі.",
            .MsgRecoveredLoggedText = "Hourwick несподівано завершив роботу. Відрізок часу %1 "
                                      "для «%2» записано в журнал: цієї задачі вже немає в "
                                      "списку.",
            .MsgNotKeptText = "Завдання не додано: кодова сторінка налаштувань %2 не може "
                              "зберегти такі символи його назви: %1",
        };
    // Russian is returned after the switch, which gives the function a return value at its end.
    case Language::Ru:
        break;
    }
    return MessageTable{
        .MsgTimePrefix = "Время: ",
        .MsgInactiveTitle = "Hourwick",
        .MsgInactiveText = "Остановлено - неактивность",
        .MsgNewTaskCaption = "Новая задача",
        .MsgNewTaskPrompt = "Задача",
        .MsgDeleteText = "Удалить эту задачу?",
        .MsgDeleteCaption = "Удалить эту задачу?",
        .MsgResetText = "Сбросить эту задачу?",
        .MsgResetCaption = "Сбросить эту задачу?",
        .MsgStoppedTitle = "Hourwick",
        .MsgStoppedText = "Время остановлено",
        .MsgRecoveredTitle = "Hourwick",
        .MsgRecoveredText = "Hourwick неожиданно завершил работу. Отрезок времени %1 "
                            "для «%2» добавлен к задаче.",
        .MsgRecoveredLoggedText = "Hourwick неожиданно завершил работу. Отрезок времени %1 "
                                  "для «%2» записан в журнал: этой задачи уже нет в списке.",
        .MsgNotKeptText = "Задача не добавлена: кодовая страница настроек %2 не может "
                          "сохранить такие символы её названия: %1",
    };
}
