#pragma once

#include "Language.h"

#include <QMenu>

#include <optional>

class QAction;

// The display's right-click menu: the three languages as one radio group in
// which no item may be checked as well, each named in its own language.
class LanguageMenu : public QMenu
{
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget *parent = nullptr);

    // Checks the item of the language, or none.
    void setCheckedLanguage(std::optional<Language> language);

signals:
    void chosen(Language language);

private:
    struct Item
    {
        QAction *action;
        Language language;
    };
    std::vector<Item> m_items;
};
