#include "LanguageMenu.h"

#include "LanguageTables.h"

#include <QActionGroup>

LanguageMenu::LanguageMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("PopupMenu1"));
    auto *group = new QActionGroup(parent);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const Language language : Languages) {
        const QString code = QString::fromLatin1(languageCode(language));
        QAction *action = addAction(QString::fromStdString(languageName(languageCode(language))));
        // The items are named after their codes: "LangEn", "LangUk", "LangRu".
        action->setObjectName(QStringLiteral("Lang") + code.left(1).toUpper() + code.mid(1));
        action->setCheckable(true);
        group->addAction(action);
        // A click closes the menu before the item acts; an item that a screen
        // reader presses closes it the same way.
        connect(action, &QAction::triggered, this, [this, language] {
            hide();
            emit chosen(language);
        });
        m_items.push_back({action, language});
    }
}

void LanguageMenu::setCheckedLanguage(std::optional<Language> language)
{
    for (const Item &item : m_items)
        item.action->setChecked(language == item.language);
}
