#include "WindowFixture.h"

#include "DesignDefaultsIni.h"

#include "RunRecord.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

const QByteArray DesignDefaults = DesignDefaultsIni;

const QByteArray Fixture = "[Form1]\r\n"
                           "FormVersion=0\r\n"
                           "ShowCmd=1\r\n"
                           "CheckBInactive_Checked=TRUE\r\n"
                           "CheckBoxTictac_Checked=FALSE\r\n"
                           "ComboBoxTask_ItemIndex=1\r\n"
                           "CheckBNotification_Checked=TRUE\r\n"
                           "SpinEditInactive_Value=00000000000000960740\r\n"
                           "SpinEditNotification_Value=00000000000000A00240\r\n"
                           "LangEn_Checked=FALSE\r\n"
                           "LangRu_Checked=TRUE\r\n"
                           "LangUk_Checked=FALSE\r\n"
                           "\r\n"
                           "[Form1\\ComboBoxTask_Items]\r\n"
                           "Count=2\r\n"
                           "Item0=Fix\r\n"
                           "Item1=Report @ 3661\r\n"
                           "\r\n";



} // namespace

class TstSettings : public QObject
{
    Q_OBJECT


    static void verifyFixtureState(WindowFixture &f)
    {
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("01:01:01"));
        QVERIFY(f.control<QCheckBox>("CheckBInactive")->isChecked());
        QVERIFY(!f.control<QCheckBox>("CheckBoxTictac")->isChecked());
        QVERIFY(f.control<QCheckBox>("CheckBNotification")->isChecked());
        QCOMPARE(f.control<SpinEdit>("SpinEditInactive")->value(), 300);
        QCOMPARE(f.control<SpinEdit>("SpinEditNotification")->value(), 10);
        auto *menu = f.control<QMenu>("PopupMenu1");
        QVERIFY(menu->findChild<QAction *>("LangRu")->isChecked());
        QVERIFY(!menu->findChild<QAction *>("LangEn")->isChecked());
        QCOMPARE(f.control<QAbstractButton>("SBStart")->text(), QStringLiteral("Старт"));
    }

private slots:
    void firstStartClosedAtOnceWritesTheDesignDefaults()
    {
        WindowFixture f;
        f.show();
        QVERIFY(!QFile::exists(f.path("hourwick.ini")));
        f.window->close();
        f.end();
        QCOMPARE(fileBytes(f.path("hourwick.ini")), DesignDefaults);
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void storedStateIsAppliedAtTheFirstShowing()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), Fixture);
        f.create();
        QVERIFY(!f.control<QCheckBox>("CheckBInactive")->isChecked()); // design values until shown
        f.show();
        verifyFixtureState(f);
    }

    void stopSavesAndARestartShowsTheSameState()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), Fixture);
        f.show();
        f.run(4);
        const QByteArray afterStop = fileBytes(f.path("hourwick.ini"));
        QVERIFY2(afterStop.contains("Item1=Report @ 3665\r\n"), afterStop);
        QVERIFY(afterStop.contains("LangRu_Checked=TRUE\r\n"));
        f.window->close();
        f.end();

        f.show();
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->itemText(1), QStringLiteral("Report @ 3665"));
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(f.control<QCheckBox>("CheckBInactive")->isChecked());
        QCOMPARE(f.control<SpinEdit>("SpinEditInactive")->value(), 300);
        QCOMPARE(f.control<QAbstractButton>("SBStart")->text(), QStringLiteral("Старт"));
    }

    void changesWithoutAStopReachTheFileAtClose()
    {
        WindowFixture f;
        f.show();
        f.prompts.textAnswers = {QStringLiteral("Added")};
        f.click("SBTaskAdd");
        f.control<QCheckBox>("CheckBInactive")->setChecked(true);
        f.control<SpinEdit>("SpinEditNotification")->setValue(1000);
        f.control<QMenu>("PopupMenu1")->findChild<QAction *>("LangUk")->trigger();
        f.window->close();
        f.end();
        const QByteArray bytes = fileBytes(f.path("hourwick.ini"));
        QVERIFY2(bytes.contains("Item1=Added\r\n"), bytes);
        QVERIFY(bytes.contains("ComboBoxTask_ItemIndex=1\r\n"));
        QVERIFY(bytes.contains("CheckBInactive_Checked=TRUE\r\n"));
        QVERIFY(bytes.contains("SpinEditNotification_Value=00000000000000FA0840\r\n"));
        QVERIFY(bytes.contains("LangUk_Checked=TRUE\r\nLangRu_Checked=FALSE") ||
                bytes.contains("LangRu_Checked=FALSE\r\nLangUk_Checked=TRUE"));
    }

    void runStillOnAtCloseIsNotFolded()
    {
        WindowFixture f;
        f.show();
        f.run(2);
        f.click("SBStart");
        f.tick();
        f.window->close();
        f.end();
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 2\r\n"));
        QCOMPARE(fileBytes(f.path("log.txt")).count('\n'), 2);
    }

    void anEndWithoutAskingStopsTheRunAsStopDoes()
    {
        WindowFixture f;
        f.show();
        QSignalSpy closed(f.window.get(), &MainWindow::closed);
        f.run(2);
        f.click("SBStart");
        f.tick(3);
        f.window->endWithoutAsking();
        QCOMPARE(closed.size(), 1);
        f.end();
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 5\r\n"));
        const QByteArray log = fileBytes(f.path("log.txt"));
        QCOMPARE(log.count('\n'), 3);
        QVERIFY(log.endsWith("   00:00:03   00:00:05   My work\r\n"));
    }

    void anEndWithoutAskingShowsNoBoxForAFailure()
    {
        WindowFixture f;
        f.show();
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.click("SBStart");
        f.tick();
        f.window->endWithoutAsking();
        f.end();
        QCoreApplication::processEvents();
        // The failure went to the standard error; no box waited for a click.
        QVERIFY(f.prompts.errors().isEmpty());
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 1\r\n"));
    }

    void aRunACrashCutShortIsKeptAtTheNextStart_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("balloon");
        QTest::newRow("en") << QByteArray("LangEn")
                            << QStringLiteral("Hourwick ended unexpectedly. The run of 00:02:00 on "
                                              "\"Report\" has been added to the task.");
        QTest::newRow("uk") << QByteArray("LangUk")
                            << QStringLiteral("Hourwick несподівано завершив роботу. Відрізок "
                                              "часу 00:02:00 для «Report» додано до задачі.");
        QTest::newRow("ru") << QByteArray("LangRu")
                            << QStringLiteral("Hourwick неожиданно завершил работу. Отрезок "
                                              "времени 00:02:00 для «Report» добавлен к задаче.");
    }

    void aRunACrashCutShortIsKeptAtTheNextStart()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, balloon);
        WindowFixture f;
        writeFile(f.path("hourwick.ini"),
                  QByteArray(Fixture)
                      .replace("LangRu_Checked=TRUE", "LangRu_Checked=FALSE")
                      .replace(language + "_Checked=FALSE", language + "_Checked=TRUE"));
        writeFile(f.path("hourwick.run"),
                  RunRecord::serialize({1, "Report @ 3661", {2026, 12, 30, 9, 0, 0}, 120}).c_str());
        f.create();
        // Kept before the window shows: folded, saved and logged.
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item1=Report @ 3781\r\n"));
        QVERIFY(fileBytes(f.path("log.txt")).endsWith("   00:02:00   01:03:01   Report\r\n"));
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        QVERIFY(f.tray.balloons.empty());
        f.show();
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(1), QStringLiteral("Report @ 3781"));
        QCOMPARE(f.tray.balloons.size(), 1u);
        QCOMPARE(f.tray.balloons[0].title, QStringLiteral("Hourwick"));
        QCOMPARE(f.tray.balloons[0].text, balloon);
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void aRunIsRecordedWhileOnAndNotAfterItsEnd()
    {
        WindowFixture f;
        f.show();
        f.click("SBStart");
        const auto record = [&] { return RunRecord::parse(fileBytes(f.path("hourwick.run")).toStdString()); };
        QVERIFY(record());
        QCOMPARE(record()->lineText, std::string("My work"));
        f.tick(61);
        QCOMPARE(record()->ticks, 60);
        f.click("SBStop");
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        // The close box ends a run without keeping it: no record either.
        f.click("SBStart");
        QVERIFY(QFile::exists(f.path("hourwick.run")));
        f.window->close();
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
    }

    void readOnlyFileIsNeverWrittenAndNothingIsSaid()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), Fixture);
        chmod(QFile::encodeName(f.path("hourwick.ini")).constData(), 0444);
        f.show();
        f.run(3);
        f.window->close();
        f.end();
        QCOMPARE(fileBytes(f.path("hourwick.ini")), Fixture);
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void unreadableFileIsReportedAndNeverOverwritten()
    {
        WindowFixture f;
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        f.show();
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        QVERIFY(f.prompts.errors()[0].contains(f.path("hourwick.ini")));
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work"));
        f.run(1);
        f.window->close();
        f.end();
        QVERIFY(QFileInfo(f.path("hourwick.ini")).isDir());
        QCOMPARE(f.prompts.errors().size(), 1);
    }

    void failedSaveAtStopIsReportedAndTheRunStillLogged()
    {
        WindowFixture f;
        f.show();
        // The file cannot be replaced once a directory stands in its place.
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        f.run(6);
        QCOMPARE(f.prompts.errors().size(), 1);
        QVERIFY2(f.prompts.errors()[0].contains(f.path("hourwick.ini")),
                 qPrintable(f.prompts.errors()[0]));
        QVERIFY(fileBytes(f.path("log.txt")).contains("   00:00:06   00:00:06   My work\r\n"));
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work @ 6"));

        // Once the file can be written again, the next Stop saves everything.
        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("hourwick.ini")));
        f.run(1);
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 7\r\n"));
    }

    void negativeFormVersionAppliesNothingAndTheFileIsKept()
    {
        WindowFixture f;
        const QByteArray damaged = QByteArray(Fixture).replace("FormVersion=0", "FormVersion=-1");
        writeFile(f.path("hourwick.ini"), damaged);
        f.show();
        QVERIFY(!f.control<QCheckBox>("CheckBInactive")->isChecked());
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work"));
        QCOMPARE(f.control<QAbstractButton>("SBStart")->text(), QStringLiteral("Start"));
        // The user is told where the file they may need is kept.
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        QVERIFY(f.prompts.errors()[0].contains(f.path("hourwick.ini.bak")));
        f.run(2);
        QCOMPARE(fileBytes(f.path("hourwick.ini.bak")), damaged);
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 2\r\n"));
    }

    void unreadableShowCmdIsReportedAndAppliesNothing()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"),
                  QByteArray(Fixture).replace("ShowCmd=1", "ShowCmd=normal"));
        f.show();
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        QVERIFY(f.prompts.errors()[0].contains(QStringLiteral("ShowCmd")));
        QVERIFY(!f.control<QCheckBox>("CheckBInactive")->isChecked());
    }

    void storedMinimisedStateMinimisesAfterTheShowing()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), QByteArray(Fixture).replace("ShowCmd=1", "ShowCmd=2"));
        MainWindow &w = f.show();
        QVERIFY(!w.isMinimized());
        QTRY_VERIFY(w.isMinimized() || !w.isVisible());
        verifyFixtureState(f);
    }

    void showingAgainWhileActivePutsTheLastSaveBack()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.run(2);
        f.prompts.textAnswers = {QStringLiteral("Unsaved")};
        f.click("SBTaskAdd");
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->count(), 2);
        w.hide();
        w.show();
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->count(), 1);
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work @ 2"));
    }
};

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
