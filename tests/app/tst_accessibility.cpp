/*
 * Checks the main window as assistive software meets it, through Qt's accessible interfaces rather
 * than the widgets. Each test shows a window over a session of its own, finds a control by its
 * object name, asks for its interface and compares roles, names, values and relations. Some tests
 * also act through the interface, by pressing a link or a menu item or setting a number, and then
 * check the effect on the window, the opened addresses or the session. Names are checked in all
 * three languages, chosen through the same menu actions a user has.
 */
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>

#include <utility>

// The role travels through a test data column, which stores its values by meta type.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Ends the whole run if the control has no interface, so callers use the result unchecked. The
// interface belongs to Qt and must not be deleted.
QAccessibleInterface *accessibleOf(WindowFixture &f, const char *name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.control(name));
    if (!iface)
        qFatal("%s has no accessible interface", name);
    return iface;
}

// Takes the object name of the action, such as LangUk, not its caption, and triggers it without
// opening the menu.
void chooseLanguage(WindowFixture &f, const QString &item)
{
    f.control<QMenu>("PopupMenu1")->findChild<QAction *>(item)->trigger();
}

} // namespace

// Qt Test runs each private slot as a test, and one ending in _data fills the table for the test
// it is named after. No fixture is shared, so a language or a run started in one test does not
// reach the next.
class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // A control with a caption is named by it, one without by its hint, the
    // display by its own name; the list, as the toolkit has it on Linux, by
    // its selected line.
    void everyControlHasANameAndARole_data()
    {
        // The values streamed into each row below must follow these columns in order and type.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        struct Row
        {
            const char *control;
            QAccessible::Role role;
            const char *en, *uk, *ru;
        };
        const Row rows[] = {
            {"JvLabelDisplay", QAccessible::StaticText, "Run time", "Час роботи", "Время работы"},
            // "тiк" with the Latin small letter i, as the program has always shown it.
            {"CheckBoxTictac", QAccessible::CheckBox, "Enable tic-tac", "Включити тiк-так",
             "Включить тик-так"},
            {"SBStart", QAccessible::Button, "Start", "Старт", "Старт"},
            {"SBStop", QAccessible::Button, "Stop", "Стоп", "Стоп"},
            {"SBHide", QAccessible::Button, "Hide", "Сховати", "Скрыть"},
            {"LabelTimeHeader", QAccessible::StaticText, "Time:", "Час:", "Время:"},
            {"LabelTime", QAccessible::StaticText, "00:00:00", "00:00:00", "00:00:00"},
            {"StaticTextLogFile", QAccessible::Link, "Log file", "Лог-файл", "Лог-файл"},
            {"ComboBoxTask", QAccessible::ComboBox, "My work", "My work", "My work"},
            {"SBTaskAdd", QAccessible::Button, "Add", "Додати", "Добавить"},
            {"SBTaskDelete", QAccessible::Button, "Delete", "Видалити", "Удалить"},
            {"SBTaskNull", QAccessible::Button, "Reset", "Скинути", "Сбросить"},
            {"SpinEditInactive", QAccessible::SpinBox, "Timeout (seconds)", "Таймаут (секунди)",
             "Таймаут (секунды)"},
            {"CheckBInactive", QAccessible::CheckBox, "Inactive", "Неактивність", "Неактивность"},
            {"SpinEditNotification", QAccessible::SpinBox, "Reminder time (seconds)",
             "Період нагадування (секунди)", "Период напоминания (секунды)"},
            {"CheckBNotification", QAccessible::CheckBox, "Notification", "Повідомлення",
             "Уведомления"},
            {"JvStaticText1", QAccessible::Link, "Hourwick Team", "Hourwick Team", "Hourwick Team"},
        };
        // Each control gives three rows, one for each language, and the tag joins the language and
        // the control so that a failure names both. The captions are read as UTF-8 because of the
        // Cyrillic ones; the object names are plain ASCII.
        for (const Row &row : rows) {
            for (const auto &[item, name] :
                 {std::pair{"LangEn", row.en}, std::pair{"LangUk", row.uk},
                  std::pair{"LangRu", row.ru}})
                QTest::addRow("%s %s", item, row.control)
                    << QString::fromLatin1(item) << QByteArray(row.control) << row.role
                    << QString::fromUtf8(name);
        }
    }

    void everyControlHasANameAndARole()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        // A new window for every row, so the language of the row before has no effect.
        WindowFixture f;
        f.show();
        chooseLanguage(f, language);
        QAccessibleInterface *iface = accessibleOf(f, control.constData());
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The window is read as a screen reader walks it: every control is among
    // the window's accessible children.
    void everyControlIsAChildOfTheWindow()
    {
        WindowFixture f;
        f.show();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.window.get());
        QStringList names;
        for (int i = 0; i < window->childCount(); ++i)
            names << window->child(i)->text(QAccessible::Name);
        // No language is chosen here, so the names are the English ones a new window starts with.
        // The failing name is the message, as the list alone would not tell which control is
        // missing.
        for (const char *name :
             {"Run time", "Enable tic-tac", "Start", "Stop", "Hide", "Time:", "00:00:00",
              "Log file", "My work", "Add", "Delete", "Reset", "Timeout (seconds)", "Inactive",
              "Reminder time (seconds)", "Notification", "Hourwick Team"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    }

    // The display's time is its value and its text, read when the reader
    // asks: the name stays the display's own while it counts.
    void theDisplayIsReadOnDemand()
    {
        WindowFixture f;
        f.show();
        QAccessibleInterface *iface = accessibleOf(f, "JvLabelDisplay");
        f.click("SBStart");
        f.tick(3);
        QCOMPARE(f.control<QLabel>("JvLabelDisplay")->text(), QStringLiteral("00:03"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Run time"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("00:03"));
        // Kept and read again after more ticks: the same interface has to give the present text,
        // not the one from when it was asked for.
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 5);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("00:03"));
        // The end offset is exclusive: characters 3 and 4 of 00:03 are 03.
        QCOMPARE(text->text(3, 5), QStringLiteral("03"));
        // Sixty more seconds on top of the three make 63, shown as 01:03.
        f.tick(60);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("01:03"));
        // Switched during the run, to show that the name follows the language while the time is
        // left alone.
        chooseLanguage(f, QStringLiteral("LangUk"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Час роботи"));
        f.click("SBStop");
        // Stopping does not clear the value; it still shows the finished run.
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("01:03"));
    }

    void theTotalIsLabelledByItsHeading()
    {
        WindowFixture f;
        f.show();
        // The relation is asked of the total and leads to the widget that labels it, so a reader
        // can say the heading before the time.
        const auto labels = accessibleOf(f, "LabelTime")->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), f.control("LabelTimeHeader"));
        f.run(4);
        // The heading does not replace the total's own name, which stays its text and follows the
        // run of four seconds.
        QCOMPARE(accessibleOf(f, "LabelTime")->text(QAccessible::Name), QStringLiteral("00:00:04"));
    }

    void linksAreFollowedByTheirPressAction_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("footer") << QByteArray("JvStaticText1")
                                << QStringLiteral("https://hourwick.example.org/");
        // Only a marker: the log lies in the fixture's temporary directory, whose path is not
        // known until the test has made its fixture.
        QTest::newRow("log") << QByteArray("StaticTextLogFile") << QStringLiteral("log.txt");
    }

    void linksAreFollowedByTheirPressAction()
    {
        QFETCH(QByteArray, link);
        QFETCH(QString, opened);
        WindowFixture f;
        f.show();
        QAccessibleInterface *iface = accessibleOf(f, link.constData());
        QCOMPARE(iface->role(), QAccessible::Link);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        const QUrl expected = opened == QLatin1String("log.txt")
                                  ? QUrl::fromLocalFile(f.path(QStringLiteral("log.txt")))
                                  : QUrl(opened);
        // Comparing the whole list also proves that one press opens one address, not two.
        QCOMPARE(f.openedUrls, QList<QUrl>{expected});
        // Neither link takes the keyboard focus it has no place for.
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    }

    // The display's show-menu action opens the language menu a right-click
    // opens; an item pressed there switches the language and closes the menu,
    // as a click does.
    void theLanguageMenuIsReachedFromTheDisplay()
    {
        WindowFixture f;
        f.show();
        auto *menu = f.control<QMenu>("PopupMenu1");
        QAccessibleActionInterface *display = accessibleOf(f, "JvLabelDisplay")->actionInterface();
        QVERIFY(display);
        QCOMPARE(display->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
        display->doAction(QAccessibleActionInterface::showMenuAction());
        // Runs the event loop until the menu is up, since it need not be visible when doAction
        // returns.
        QTRY_VERIFY(menu->isVisible());

        QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
        QAccessibleInterface *russian = nullptr;
        // The item is looked up by its accessible name, as a reader would find it. That name is in
        // Russian although the window is still in English.
        for (int i = 0; i < items->childCount(); ++i) {
            if (items->child(i)->text(QAccessible::Name) == QStringLiteral("Русский"))
                russian = items->child(i);
        }
        QVERIFY(russian);
        russian->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Checked without waiting: the press has to close the menu before doAction returns.
        QVERIFY(!menu->isVisible());
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("LangRu"))->isChecked());
        QCOMPARE(accessibleOf(f, "SBHide")->text(QAccessible::Name), QStringLiteral("Скрыть"));
        QCOMPARE(accessibleOf(f, "JvLabelDisplay")->text(QAccessible::Name),
                 QStringLiteral("Время работы"));
    }

    void spinEditsOfferTheirValue_data()
    {
        QTest::addColumn<QByteArray>("spin");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("set");
        QTest::addColumn<int>("taken");
        // The range is 10 to 1000 for both edits: 5000 is cropped to 1000 and 3 raised to 10. The
        // last row sets 181 beside the shown 180 and expects it back unrounded, so single seconds
        // can be set.
        QTest::newRow("timeout inside") << QByteArray("SpinEditInactive") << 120 << 300.0 << 300;
        QTest::newRow("timeout above") << QByteArray("SpinEditInactive") << 120 << 5000.0 << 1000;
        QTest::newRow("reminder below") << QByteArray("SpinEditNotification") << 180 << 3.0 << 10;
        QTest::newRow("reminder step") << QByteArray("SpinEditNotification") << 180 << 181.0 << 181;
    }

    void spinEditsOfferTheirValue()
    {
        QFETCH(QByteArray, spin);
        QFETCH(int, shown);
        QFETCH(double, set);
        QFETCH(int, taken);
        WindowFixture f;
        f.show();
        QAccessibleValueInterface *value = accessibleOf(f, spin.constData())->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue(), QVariant(shown));
        QCOMPARE(value->minimumValue(), QVariant(10));
        QCOMPARE(value->maximumValue(), QVariant(1000));
        QCOMPARE(value->minimumStepSize(), QVariant(1));
        value->setCurrentValue(set);
        QCOMPARE(value->currentValue(), QVariant(taken));
        const Session::Spin which =
            spin == "SpinEditInactive" ? Session::Spin::Inactive : Session::Spin::Notification;
        // The session must hold the value as well, and in its cropped form; a change that stayed
        // in the edit would not affect the timeout or the reminder.
        QCOMPARE(f.session->state().seconds(which), taken);
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it is
// included below, after the definition it needs.
QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
