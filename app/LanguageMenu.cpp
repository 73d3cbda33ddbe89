#include "LanguageMenu.h"

#include "LanguageTables.h"

#include <QActionGroup>

LanguageMenu::LanguageMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("PopupMenu1"));
    auto *group = new QActionGroup(parent);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const struct
    {
        const char *name;
        std::string_view code;
        Session::Language language;
    } items[] = {{"LangEn", "en", Session::Language::En},
                 {"LangUk", "uk", Session::Language::Uk},
                 {"LangRu", "ru", Session::Language::Ru}};
    for (const auto &item : items) {
        QAction *action = addAction(QString::fromStdString(languageName(item.code)));
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        group->addAction(action);
        const Session::Language language = item.language;
        connect(action, &QAction::triggered, this, [this, language] { emit chosen(language); });
        m_items.push_back({action, language});
    }
}

void LanguageMenu::setCheckedLanguage(std::optional<Session::Language> language)
{
    for (const Item &item : m_items)
        item.action->setChecked(language == item.language);
}
