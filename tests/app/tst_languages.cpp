/*
 * Drives the window's language menu and checks which texts change, which stay and what else a
 * switch must leave alone. A test builds its own WindowFixture, shows the window, triggers a menu
 * action found by item(), then reads the result from the controls. captions() and checkedItems()
 * turn the window's state into string lists, so one comparison covers the whole state and a
 * failure shows the first differing entry. One test works from LanguageTables instead of literal
 * texts, which ties the tables to the real controls.
 */
#include "WindowFixture.h"

#include "LanguageTables.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include <set>

class TstLanguages : public QObject
{
    Q_OBJECT

    static QAction *item(WindowFixture &f, const char *name)
    {
        // Looks the action up by object name, not by its text, so the lookup does not depend on
        // the language in use.
        return f.control<QMenu>("PopupMenu1")->findChild<QAction *>(QString::fromLatin1(name));
    }

    static QStringList checkedItems(WindowFixture &f)
    {
        // Returns a list and not a single name, so that two checked languages, or none, fail a
        // comparison with a one-entry list.
        QStringList names;
        for (QAction *a : f.control<QMenu>("PopupMenu1")->actions()) {
            if (a->isChecked())
                names << a->objectName();
        }
        return names;
    }

    static QStringList captions(WindowFixture &f)
    {
        // The expected lists are matched by position: 8 button captions, 2 label captions, then 9
        // tooltips, 19 entries in all. A control added or moved here needs the same change in the
        // three lists of switchingChangesEveryCaptionAndHint().
        QStringList texts;
        for (const char *name : {"SBStart", "SBStop", "SBHide", "SBTaskAdd", "SBTaskDelete",
                                 "SBTaskNull", "CheckBInactive", "CheckBNotification"})
            texts << f.control<QAbstractButton>(name)->text();
        for (const char *name : {"StaticTextLogFile", "LabelTimeHeader"})
            texts << f.control<QLabel>(name)->text();
        for (const char *name :
             {"SBTaskAdd", "SBTaskDelete", "SBTaskNull", "CheckBInactive", "CheckBNotification",
              "ComboBoxTask", "SpinEditInactive", "SpinEditNotification", "CheckBoxTictac"})
            texts << f.control(name)->toolTip();
        return texts;
    }

private slots:
    void menuOffersTheThreeLanguagesWithEnglishChecked()
    {
        WindowFixture f;
        f.show();
        auto *menu = f.control<QMenu>("PopupMenu1");
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        // The languages' names stand in their own spelling and in menu order; the comparison fails
        // on a reordered menu too.
        QCOMPARE(texts, (QStringList{"English", "Українська", "Русский"}));
        QCOMPARE(checkedItems(f), QStringList{"LangEn"});

        auto *display = f.control("JvLabelDisplay");
        QCOMPARE(display->contextMenuPolicy(), Qt::CustomContextMenu);
        // Emits the signal by hand in place of a real right click, so what is tested is the
        // window's reaction to the request. The menu may open a little later, hence the
        // QTRY_VERIFY that keeps the event loop turning.
        emit display->customContextMenuRequested(QPoint(10, 10));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        // The window itself keeps the default policy: the menu belongs to the display, not to the
        // whole window.
        QCOMPARE(f.window->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void switchingChangesEveryCaptionAndHint()
    {
        WindowFixture f;
        f.show();
        item(f, "LangRu")->trigger();
        QCOMPARE(captions(f),
                 (QStringList{
                     "Старт", "Стоп", "Скрыть", "Добавить", "Удалить", "Сбросить", "Неактивность",
                     "Уведомления", "Лог-файл", "Время:", "Добавить новую задачу", "Удалить задачу",
                     "Сбросить время", "Отслеживать неактивность пользователя",
                     "Периодически уведомлять о текущей задаче", "Выберите задачу...",
                     "Таймаут (секунды)", "Период напоминания (секунды)", "Включить тик-так"}));
        QCOMPARE(checkedItems(f), QStringList{"LangRu"});
        // Goes from Russian straight to Ukrainian, and then back to English, so a switch must
        // replace whatever language was there and not just the English texts of the start.
        item(f, "LangUk")->trigger();
        QCOMPARE(captions(f),
                 (QStringList{
                     "Старт", "Стоп", "Сховати", "Додати", "Видалити", "Скинути", "Неактивність",
                     "Повідомлення", "Лог-файл", "Час:", "Додати нове завдання",
                     "Видалити завдання", "Скинути час", "Відстежувати неактивність користувача",
                     "Періодично повідомляти про поточне завдання", "Виберіть завдання...",
                     "Таймаут (секунди)", "Період нагадування (секунди)",
                     // "тiк" with the Latin small letter i, as the program has always shown it.
                     "Включити т\u0069к-так"}));
        item(f, "LangEn")->trigger();
        QCOMPARE(captions(f),
                 (QStringList{"Start", "Stop", "Hide", "Add", "Delete", "Reset", "Inactive",
                              "Notification", "Log file", "Time:", "Add new task", "Delete task",
                              "Reset time", "Detect Inactive User",
                              "Periodic notification of the current task", "Select task...",
                              "Timeout (seconds)", "Reminder time (seconds)", "Enable tic-tac"}));
    }

    void everyKeyOfEveryLanguageReachesItsControl()
    {
        WindowFixture f;
        f.show();
        const LanguageTables tables = LanguageTables::build();
        // The window's table of controls asks for exactly the keys the languages have.
        std::set<std::string> controlKeys, languageKeys;
        for (const MainWindow::ControlRow &row : MainWindow::controlRows()) {
            // A null key marks a row without a caption or without a hint, and must not reach the
            // std::set of strings.
            for (const char *key : {row.captionKey, row.hintKey}) {
                if (key)
                    controlKeys.insert(key);
            }
        }
        for (const std::string &line : tables.LangTableEn)
            languageKeys.insert(line.substr(0, line.find('=')));
        QCOMPARE(controlKeys, languageKeys);
        for (const auto &[code, itemName] :
             {std::pair{"en", "LangEn"}, std::pair{"uk", "LangUk"}, std::pair{"ru", "LangRu"}}) {
            // The language is switched before its table is walked, because the loop below compares
            // the controls as they stand now.
            item(f, itemName)->trigger();
            for (const std::string &line : *tables.forCode(code)) {
                const std::string key = line.substr(0, line.find('='));
                const QString text = QString::fromStdString(line.substr(line.find('=') + 1));
                const bool isHint = key.ends_with("-Hint");
                // Drops the five characters of "-Hint" to get the control's name: "SBTaskAdd-Hint"
                // has 14 characters, and the first 9 give "SBTaskAdd".
                const std::string name = isHint ? key.substr(0, key.size() - 5) : key;
                QWidget *control = f.window->findChild<QWidget *>(QString::fromStdString(name));
                // Must come before the comparisons, which dereference the control; on failure it
                // leaves the test and prints the key.
                QVERIFY2(control, key.c_str());
                if (isHint)
                    QCOMPARE(control->toolTip(), text);
                else if (auto *button = qobject_cast<QAbstractButton *>(control))
                    QCOMPARE(button->text(), text);
                else
                    QCOMPARE(qobject_cast<QLabel *>(control)->text(), text);
            }
        }
    }

    void totalFollowsTheHeadingsWidth()
    {
        WindowFixture f;
        f.show();
        auto *header = f.control<QLabel>("LabelTimeHeader");
        auto *total = f.control<QLabel>("LabelTime");
        item(f, "LangUk")->trigger();
        const int ukrainianHeader = header->width();
        const int ukrainianLeft = total->x();
        // The total stands 3 pixels right of the heading. The design geometry has the same gap: 8
        // + 37 + 3 = 48.
        QCOMPARE(ukrainianLeft, header->x() + ukrainianHeader + 3);
        item(f, "LangRu")->trigger();
        // Makes sure that the two headings differ in width; with equal widths the next comparison
        // would hold as 0 == 0 and prove nothing.
        QVERIFY(header->width() > ukrainianHeader);
        QCOMPARE(total->x() - ukrainianLeft, header->width() - ukrainianHeader);
        item(f, "LangUk")->trigger();
        // Returning to the first language must give the first position again, so shifts cannot add
        // up over several switches.
        QCOMPARE(total->x(), ukrainianLeft);
    }

    void switchDuringARunKeepsTheRunGoing()
    {
        WindowFixture f;
        f.show();
        f.click("SBStart");
        auto *timer = f.tickTimer();
        // One tick before the switch and one after it: "00:02" below shows that the count went on
        // and did not start again.
        f.tick();
        item(f, "LangUk")->trigger();
        QCOMPARE(f.control<QAbstractButton>("SBStop")->text(), QStringLiteral("Стоп"));
        QVERIFY(timer->isEnabled());
        f.tick();
        QCOMPARE(f.control<QLabel>("JvLabelDisplay")->text(), QStringLiteral("00:02"));
        QVERIFY(f.control("SBStop")->isEnabled());
        QVERIFY(!f.control("SBStart")->isEnabled());
    }

    void messagesFollowTheLanguageAtTheirMoment()
    {
        WindowFixture f;
        f.show();
        item(f, "LangUk")->trigger();
        // The scripted answer is no, so the question is asked without the task being deleted.
        f.prompts.yesNoAnswers = {false};
        f.click("SBTaskDelete");
        QCOMPARE(f.prompts.asked.back().text, QStringLiteral("Видалити цю задачу?"));
        QCOMPARE(f.prompts.asked.back().caption, QStringLiteral("Видалити цю задачу?"));
        // The language changes between two prompts of the same window, so the texts have to be
        // picked when a prompt is asked and not once at the start.
        item(f, "LangRu")->trigger();
        f.click("SBTaskAdd");
        QCOMPARE(f.prompts.asked.back().caption, QStringLiteral("Новая задача"));
        QCOMPARE(f.prompts.asked.back().text, QStringLiteral("Задача"));
    }

    void choosingTheActiveLanguageAgainChangesNothing()
    {
        WindowFixture f;
        f.show();
        item(f, "LangUk")->trigger();
        const QStringList before = captions(f);
        // The position is compared as well as the texts, since a language switch also moves the
        // total beside its heading.
        const QPoint totalAt = f.control("LabelTime")->pos();
        item(f, "LangUk")->trigger();
        QCOMPARE(captions(f), before);
        QCOMPARE(f.control("LabelTime")->pos(), totalAt);
        QCOMPARE(checkedItems(f), QStringList{"LangUk"});
    }

    void untranslatedTextsStay()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        // Leaves English first, as these texts could not be told from translated ones while the
        // starting language is on.
        item(f, "LangRu")->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("Hourwick - Hourwick Team"));
        QCOMPARE(f.control<QLabel>("JvStaticText1")->text(), QStringLiteral("Hourwick Team"));
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:00"));
        QCOMPARE(item(f, "LangEn")->text(), QStringLiteral("English"));
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
