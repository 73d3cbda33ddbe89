/*
 * Checks what the program keeps in its settings file, its run record and its log across closings,
 * restarts, kills and failed saves. A test puts files into the fixture's directory, plays the user
 * through the window, then compares the bytes on disk with the list and the messages shown. Files
 * have to be in place before the window is created, since settings are read then and applied at
 * the first showing. A kill is played by two fixtures: Crash copies the files of one that is still
 * running into the directory of the next.
 */
#include "WindowFixture.h"

#include "DesignDefaultsIni.h"

#include "RunRecord.h"
#include "SpinEdit.h"
#include "TaskLists.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include <sys/stat.h>

#include <functional>

namespace {

const QByteArray DesignDefaults = DesignDefaultsIni;

// The check boxes, spin values, language and selected line all differ from the window's starting
// values, so applied settings can be told from defaults. The tests read the two spin values back
// as 300 and 10. Many tests damage a copy by replacing exact pieces of this text, so a change here
// has to be carried into them.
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

// What the user does before the program is killed.
using Script = std::function<void(WindowFixture &)>;

// A run of two minutes on the fixture's second task, as the program wrote its
// record before the record held its moments as seconds.
const char EarlierFormatRecord[] =
    "Ticks=0000000120\nLine=1\nStarted=2026-12-30 08:58:00\nTask=Report @ 3661\n";

// The files a program killed now leaves: what its session has written so far.
struct Crash
{
    // Holds the contents, not paths, so whatever the killed fixture writes when it is torn down
    // cannot alter the snapshot.
    QMap<QString, QByteArray> files;
    // The killed session's clock at the moment of the snapshot; the next start is set in relation
    // to it.
    std::int64_t at;

    // Must be constructed while the killed window is still open, before a close or an end has
    // written anything.
    explicit Crash(const WindowFixture &killed) : at(killed.secondsSinceEpoch())
    {
        for (const char *name : {"hourwick.ini", "log.txt", "hourwick.run"}) {
            // Skips what does not exist and also a directory standing in the file's place, which
            // some tests use to make a save fail.
            if (QFileInfo(killed.path(QLatin1String(name))).isFile())
                files[QLatin1String(name)] = fileBytes(killed.path(QLatin1String(name)));
        }
    }
    // The next start, a little later, finds them.
    void leaveIn(WindowFixture &next) const
    {
        // Sets the start ten seconds after the kill. A test that wants another moment has to set
        // epochAtStart after this call.
        next.epochAtStart = at + 10;
        for (auto file = files.begin(); file != files.end(); ++file)
            writeFile(next.path(file.key()), file.value());
    }
};

QStringList comboTexts(const WindowFixture &f)
{
    auto *combo = f.control<QComboBox>("ComboBoxTask");
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QList<QByteArray> logLinesOf(const WindowFixture &f)
{
    // The log ends with a line feed, so the split leaves an empty last piece, which is dropped. An
    // empty log gives one empty piece and so no lines. The carriage return stays on each line,
    // which is why the expected line ends finish with "\r".
    QList<QByteArray> lines = fileBytes(f.path(QStringLiteral("log.txt"))).split('\n');
    lines.removeLast();
    return lines;
}

// The user picks a line of the list.
void pick(WindowFixture &f, int line)
{
    auto *combo = f.control<QComboBox>("ComboBoxTask");
    // QComboBox emits activated() for a choice by the user and not for setCurrentIndex(), so the
    // signal is emitted by hand to complete the pick.
    combo->setCurrentIndex(line);
    emit combo->activated(line);
}

std::optional<RunRecord::Contents> recordOf(const WindowFixture &f)
{
    return RunRecord::parse(fileBytes(f.path(QStringLiteral("hourwick.run"))).toStdString());
}

} // namespace

// Lets the types travel as QTest data columns. The macro has to stand at global scope, outside the
// unnamed namespace above.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(LocalTime)

class TstSettings : public QObject
{
    Q_OBJECT

    static void verifyFixtureState(WindowFixture &f)
    {
        // A failing QCOMPARE returns from this helper and not from the test that called it, so the
        // callers use it as their last step.
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 1);
        // The selected line is "Report @ 3661", and 3661 seconds are 1 hour, 1 minute and 1
        // second.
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
        // Showing the window writes nothing; the file comes into being with the close.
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
        // Read before the close, so the new total, 3661 + 4 = 3665, can only have been saved by
        // the Stop.
        const QByteArray afterStop = fileBytes(f.path("hourwick.ini"));
        QVERIFY2(afterStop.contains("Item1=Report @ 3665\r\n"), afterStop);
        QVERIFY(afterStop.contains("LangRu_Checked=TRUE\r\n"));
        f.window->close();
        f.end();

        // The same fixture opens a second window on the same directory, which makes this a
        // restart.
        f.show();
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->itemText(1), QStringLiteral("Report @ 3665"));
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(f.control<QCheckBox>("CheckBInactive")->isChecked());
        QCOMPARE(f.control<SpinEdit>("SpinEditInactive")->value(), 300);
        QCOMPARE(f.control<QAbstractButton>("SBStart")->text(), QStringLiteral("Старт"));
        // The program's own file is sound.
        QVERIFY(f.prompts.errors().isEmpty());
        QVERIFY(!QFile::exists(f.path("hourwick.ini.bak")));
    }

    void changesWithoutAStopReachTheFileAtClose()
    {
        WindowFixture f;
        f.show();
        // The scripted answer to the name prompt; the added task also becomes the selected one,
        // hence ItemIndex=1 below.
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
        // Either order of the two language lines is accepted, as their order carries no meaning
        // here.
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
        // The first run was stopped and counts its 2 seconds; the tick of the second run is lost
        // with the close.
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 2\r\n"));
        // Two lines are the log's opening line and the one run that was stopped.
        QCOMPARE(fileBytes(f.path("log.txt")).count('\n'), 2);
    }

    void anEndWithoutAskingStopsTheRunAsStopDoes()
    {
        WindowFixture f;
        f.show();
        // The spy has to be in place before the end, or it would miss the signal.
        QSignalSpy closed(f.window.get(), &MainWindow::closed);
        f.run(2);
        f.click("SBStart");
        f.tick(3);
        f.window->endWithoutAsking();
        QCOMPARE(closed.size(), 1);
        f.end();
        // Both runs count here, 2 + 3 = 5, unlike after the close box, which drops a run still on.
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 5\r\n"));
        const QByteArray log = fileBytes(f.path("log.txt"));
        QCOMPARE(log.count('\n'), 3);
        // The first duration is the run's own 3 seconds, the second the task's total after it.
        QVERIFY(log.endsWith("   00:00:03   00:00:05   My work\r\n"));
    }

    void anEndWithoutAskingShowsNoBoxForAFailure()
    {
        WindowFixture f;
        f.show();
        // A directory with the log's name makes writing the log fail whatever rights the user
        // running the tests has.
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.click("SBStart");
        f.tick();
        f.window->endWithoutAsking();
        f.end();
        // A box could have been queued for the event loop, so pending events are handled before
        // the absence of errors is checked.
        QCoreApplication::processEvents();
        // The failure went to the standard error; no box waited for a click.
        QVERIFY(f.prompts.errors().isEmpty());
        // The failing log does not keep the run from being saved in the settings.
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 1\r\n"));
    }

    void aRunACrashCutShortIsKeptAtTheNextStart_data()
    {
        // The language column is the prefix of a key in the settings file, and also decides in
        // which language the balloon is expected.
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
        // The first replacement switches Russian off and the second switches the row's language
        // on, so one language is checked in the end. For the Russian row the second undoes the
        // first.
        writeFile(f.path("hourwick.ini"),
                  QByteArray(Fixture)
                      .replace("LangRu_Checked=TRUE", "LangRu_Checked=FALSE")
                      .replace(language + "_Checked=FALSE", language + "_Checked=TRUE"));
        // The run began an hour before this start and lasted 120 ticks; its last tick is recorded
        // 120 seconds after its beginning. The record holds a run but no list of tasks.
        const LocalTime started{2026, 12, 30, 9, 0, 0, SessionWorld::EpochAtStart - 3600};
        writeFile(f.path("hourwick.run"),
                  RunRecord::serialize({RunRecord::Run{1, "Report @ 3661", started, 120,
                                                       started.secondsSinceEpoch + 120},
                                        std::nullopt})
                      .c_str());
        f.show();
        // Taken into the list the window shows: folded, saved and logged.
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(1),
                 QStringLiteral("Report @ 3781"));
        // 3661 + 120 = 3781 seconds, which is 1 hour, 3 minutes and 1 second.
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("01:03:01"));
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item1=Report @ 3781\r\n"));
        QVERIFY(fileBytes(f.path("log.txt")).endsWith("   00:02:00   01:03:01   Report\r\n"));
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        QCOMPARE(f.tray.balloons.size(), 1u);
        QCOMPARE(f.tray.balloons[0].title, QStringLiteral("Hourwick"));
        // The balloon names the task without the total that its line carries in the list.
        QCOMPARE(f.tray.balloons[0].text, balloon);
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void aKilledProgramLeavesTheListAsTheUserLeftIt_data()
    {
        // An empty value means that no settings file exists, as at a first start.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<Script>("beforeTheKill");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QByteArray>("lastLogLine");
        QTest::addColumn<int>("logLines");
        // 75 seconds are logged as 00:01:15, both as the run and as the total of a task that had
        // none. The second log line is the run, after the log's opening line.
        QTest::newRow("a first run of 75 s")
            << QByteArray() << Script([](WindowFixture &f) {
                   f.click("SBStart");
                   f.tick(75);
               })
            << QStringList{QStringLiteral("My work @ 75")} << 0
            << QByteArray("   00:01:15   00:01:15   My work\r") << 2;
        // The added task is not in any settings file yet, so the list itself has to survive the
        // kill, not just the run.
        QTest::newRow("a task added and run")
            << QByteArray() << Script([](WindowFixture &f) {
                   f.prompts.textAnswers = {QStringLiteral("Client")};
                   f.click("SBTaskAdd");
                   f.click("SBStart");
                   f.tick(30);
               })
            << QStringList{QStringLiteral("My work"), QStringLiteral("Client @ 30")} << 1
            << QByteArray("   00:00:30   00:00:30   Client\r") << 2;
        // 3661 + 61 = 3722 seconds, or 01:02:02.
        QTest::newRow("a run on a line of the file")
            << Fixture << Script([](WindowFixture &f) {
                   f.click("SBStart");
                   f.tick(61);
               })
            << QStringList{QStringLiteral("Fix"), QStringLiteral("Report @ 3722")} << 1
            << QByteArray("   00:01:01   01:02:02   Report\r") << 2;
        // Logged at once, and only once.
        QTest::newRow("a Reset") << Fixture << Script([](WindowFixture &f) {
            f.prompts.yesNoAnswers = {true};
            f.click("SBTaskNull");
        }) << QStringList{QStringLiteral("Fix"), QStringLiteral("Report")}
                                 << 1 << QByteArray("   00:00:00   00:00:00   Report    RESET\r")
                                 << 2;
        QTest::newRow("a Delete, then a run on a line that moved")
            << Fixture << Script([](WindowFixture &f) {
                   pick(f, 0);
                   f.prompts.yesNoAnswers = {true};
                   f.click("SBTaskDelete");
                   f.click("SBStart");
                   f.tick(9);
               })
            << QStringList{QStringLiteral("Report @ 3670")} << 0
            << QByteArray("   00:00:09   01:01:10   Report\r") << 2;
        // The 5 seconds were saved and logged by Stop, so the recovery may add just the 3 after
        // it: a total of 8 and one more log line.
        QTest::newRow("a run after a Stop") << QByteArray() << Script([](WindowFixture &f) {
            f.run(5);
            f.click("SBStart");
            f.tick(3);
        }) << QStringList{QStringLiteral("My work @ 8")}
                                            << 0 << QByteArray("   00:00:03   00:00:08   My work\r")
                                            << 3;
        // No list command since the last save, nor any save yet.
        QTest::newRow("another task picked")
            << Fixture << Script([](WindowFixture &f) { pick(f, 0); })
            << QStringList{QStringLiteral("Fix"), QStringLiteral("Report @ 3661")} << 0
            << QByteArray() << 0;
        QTest::newRow("another task picked after a Stop")
            << Fixture << Script([](WindowFixture &f) {
                   f.run(5);
                   pick(f, 0);
               })
            << QStringList{QStringLiteral("Fix"), QStringLiteral("Report @ 3666")} << 0
            << QByteArray("   00:00:05   01:01:06   Report\r") << 2;
        // Going back to the saved selection must not leave the pick in between behind for the next
        // start.
        QTest::newRow("another task picked, then the saved one again")
            << Fixture << Script([](WindowFixture &f) {
                   f.run(5);
                   pick(f, 0);
                   pick(f, 1);
               })
            << QStringList{QStringLiteral("Fix"), QStringLiteral("Report @ 3666")} << 1
            << QByteArray("   00:00:05   01:01:06   Report\r") << 2;
    }

    void aKilledProgramLeavesTheListAsTheUserLeftIt()
    {
        QFETCH(QByteArray, settings);
        QFETCH(Script, beforeTheKill);
        QFETCH(QStringList, list);
        QFETCH(int, selected);
        QFETCH(QByteArray, lastLogLine);
        QFETCH(int, logLines);
        WindowFixture killed;
        if (!settings.isEmpty())
            writeFile(killed.path("hourwick.ini"), settings);
        killed.show();
        beforeTheKill(killed);
        // Taken while the killed window is still open, so nothing that an orderly end writes gets
        // into the snapshot.
        const Crash crash(killed);

        WindowFixture f;
        crash.leaveIn(f);
        f.show();
        QCOMPARE(comboTexts(f), list);
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->currentIndex(), selected);
        QCOMPARE(logLinesOf(f).size(), logLines);
        // The rows without a log expect no lines, and last() must not be called on an empty list.
        if (logLines > 0)
            QVERIFY2(logLinesOf(f).last().endsWith(lastLogLine), logLinesOf(f).last());
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        QVERIFY(f.prompts.errors().isEmpty());
        // Saved at once: a second kill now would not lose it again.
        const Crash again(f);
        // A third session starts from the files of the second. The unchanged list and number of
        // log lines show that the recovered run is neither lost nor counted or logged a second
        // time.
        WindowFixture next;
        again.leaveIn(next);
        next.show();
        QCOMPARE(comboTexts(next), list);
        QCOMPARE(next.control<QComboBox>("ComboBoxTask")->currentIndex(), selected);
        QCOMPARE(logLinesOf(next).size(), logLines);
    }

    void aKilledRunIsLoggedAtItsLastTick_data()
    {
        QTest::addColumn<QByteArray>("separator");
        // The seconds on the clock and the local time of the restart are given separately and have
        // to agree: from 17:23:47 to 08:30:00 the next day are 54373 seconds.
        QTest::addColumn<std::int64_t>("secondsLater");
        QTest::addColumn<LocalTime>("restart");
        QTest::addColumn<QByteArray>("lastLogLine");
        // The run ticks 1427 times from 17:00:00, which is 23 minutes and 47 seconds, so its last
        // tick is at 17:23:47. The log line must carry that moment and not the restart's.
        QTest::newRow("two seconds on")
            << QByteArray(":") << std::int64_t(2) << LocalTime{2026, 12, 30, 17, 23, 49}
            << QByteArray("2026-12-30 17:23:47   00:23:47   00:23:47   My work\r");
        QTest::newRow("the next morning")
            << QByteArray(":") << std::int64_t(54373) << LocalTime{2026, 12, 31, 8, 30, 0}
            << QByteArray("2026-12-30 17:23:47   00:23:47   00:23:47   My work\r");
        // The separator changes the clock time, 17.23.47, but not the durations, which keep their
        // colons.
        QTest::newRow("the next morning, a full stop between the hours")
            << QByteArray(".") << std::int64_t(54373) << LocalTime{2026, 12, 31, 8, 30, 0}
            << QByteArray("2026-12-30 17.23.47   00:23:47   00:23:47   My work\r");
    }

    void aKilledRunIsLoggedAtItsLastTick()
    {
        QFETCH(QByteArray, separator);
        QFETCH(std::int64_t, secondsLater);
        QFETCH(LocalTime, restart);
        QFETCH(QByteArray, lastLogLine);
        WindowFixture killed;
        killed.localTime = {2026, 12, 30, 17, 0, 0};
        killed.show();
        killed.click("SBStart");
        killed.tick(1426);
        // The local time is moved by hand before the last tick, so that this tick alone falls on
        // the expected moment.
        killed.localTime = {2026, 12, 30, 17, 23, 47};
        killed.tick();
        const Crash crash(killed);

        WindowFixture f;
        f.timeSeparator = separator.toStdString();
        crash.leaveIn(f);
        // Set after leaveIn(), which has just put its own ten seconds there.
        f.epochAtStart = crash.at + secondsLater;
        f.localTime = restart;
        f.show();
        QCOMPARE(comboTexts(f), QStringList{QStringLiteral("My work @ 1427")});
        QCOMPARE(logLinesOf(f).size(), 2);
        QCOMPARE(logLinesOf(f).last(), lastLogLine);
    }

    void aRunKilledBeforeItsFirstTickWritesNoLogLine()
    {
        WindowFixture killed;
        killed.show();
        killed.click("SBStart");
        const Crash crash(killed);

        WindowFixture f;
        crash.leaveIn(f);
        f.show();
        // Folded as Stop folds a run of no seconds, but neither logged nor told.
        QCOMPARE(comboTexts(f), QStringList{QStringLiteral("My work @ 0")});
        QVERIFY(!QFile::exists(f.path("log.txt")));
        QVERIFY(f.tray.balloons.empty());
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
    }

    void aRecordOfTheEarlierFormatIsKept()
    {
        WindowFixture f;
        // The record's Line=1 and its task text match the second line of these settings, so the
        // run can be added there: 3661 + 120 = 3781.
        writeFile(f.path("hourwick.ini"), Fixture);
        writeFile(f.path("hourwick.run"), EarlierFormatRecord);
        f.show();
        QCOMPARE(comboTexts(f)[1], QStringLiteral("Report @ 3781"));
        QVERIFY(fileBytes(f.path("log.txt")).endsWith("   00:02:00   01:03:01   Report\r\n"));
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // The window is mapped with the stored settings; the run of the record
    // comes at the first showing's end, a turn of the event loop later, with
    // its balloon.
    void aKilledRunIsTakenAtTheFirstShowingsEnd()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), Fixture);
        writeFile(f.path("hourwick.run"), EarlierFormatRecord);
        f.create();
        // Shows the window directly to look at the state between its mapping and
        // finishFirstShowing(). After the fixture's own show() the other tests find the run
        // already taken.
        f.window->show();
        QCOMPARE(comboTexts(f)[1], QStringLiteral("Report @ 3661"));
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->currentIndex(), 1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("01:01:01"));
        QVERIFY(QFile::exists(f.path("hourwick.run")));
        QVERIFY(f.tray.balloons.empty());
        // Called by hand instead of waiting for the event loop, which keeps the moment of the
        // change in the test's control.
        f.session->finishFirstShowing();
        QCOMPARE(comboTexts(f)[1], QStringLiteral("Report @ 3781"));
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->currentIndex(), 1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("01:03:01"));
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        QCOMPARE(f.tray.balloons.size(), std::size_t(1));
        // Once: a later call takes nothing again.
        f.session->finishFirstShowing();
        QCOMPARE(logLinesOf(f).size(), 2);
        QCOMPARE(f.tray.balloons.size(), std::size_t(1));
    }

    void aStopWhoseSaveFailedIsKeptAndLoggedOnceAfterAKill()
    {
        WindowFixture killed;
        killed.show();
        // Made after the showing, so the settings were read without trouble and it is the save at
        // Stop that fails.
        QVERIFY(QDir(killed.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        killed.run(6);
        QCOMPARE(killed.prompts.errors().size(), 1);
        QCOMPARE(logLinesOf(killed).size(), 2);
        // Nothing saved it since: the record holds the list with the run in it.
        QVERIFY(recordOf(killed) && recordOf(killed)->tasks && !recordOf(killed)->run);
        // A second run is added on top of the unsaved first one, so the record must carry both the
        // list and the run at the kill.
        killed.click("SBStart");
        killed.tick(4);
        // Takes over the log and the record alone, as a directory stands where the settings file
        // would be. The total of 6 + 4 = 10 can therefore come from nowhere but the record.
        const Crash crash(killed);

        WindowFixture f;
        crash.leaveIn(f);
        f.show();
        QCOMPARE(comboTexts(f), QStringList{QStringLiteral("My work @ 10")});
        const QList<QByteArray> lines = logLinesOf(f);
        QCOMPARE(lines.size(), 3);
        // The first run was logged at its Stop, so the recovery adds a line for the second one and
        // does not repeat this one.
        QVERIFY(lines[1].endsWith("   00:00:06   00:00:06   My work\r"));
        QVERIFY(lines[2].endsWith("   00:00:04   00:00:10   My work\r"));
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 10\r\n"));
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
    }

    void aRecoveryWhoseSaveFailsKeepsTheRecordUntilItIsSaved()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), Fixture);
        const LocalTime started{2026, 12, 30, 8, 0, 0, SessionWorld::EpochAtStart - 3600};
        const std::string record = RunRecord::serialize(
            {RunRecord::Run{1, "Report @ 3661", started, 120, started.secondsSinceEpoch + 120},
             std::nullopt});
        writeFile(f.path("hourwick.run"), record.c_str());
        // Creates without showing, to get between the reading of the settings and the recovery of
        // the run.
        f.create();
        // Read at start, then unwritable: a file system that went read-only.
        QVERIFY(QFile::remove(f.path("hourwick.ini")));
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        f.show();
        // Waits, since the recovery and its message may come in a later turn of the event loop.
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        QVERIFY(f.prompts.errors()[0].contains(f.path("hourwick.ini")));
        QCOMPARE(comboTexts(f)[1], QStringLiteral("Report @ 3781"));
        QCOMPARE(logLinesOf(f).size(), 2);
        // Neither the close box nor the end removes what could not be saved.
        f.window->close();
        f.end();
        const std::optional<RunRecord::Contents> kept = recordOf(f);
        // The record now holds the list with the run already added and no run any more, so the
        // next start cannot add it twice.
        QVERIFY(kept && kept->tasks && !kept->run);
        QCOMPARE(QString::fromStdString(kept->tasks->lines()[1].bytes()),
                 QStringLiteral("Report @ 3781"));

        // Once the file can be written again, the run is there, counted and logged once.
        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("hourwick.ini")));
        // The file put back still has the old total of 3661, so the 3781 below comes from the
        // record's list.
        writeFile(f.path("hourwick.ini"), Fixture);
        f.show();
        QCOMPARE(comboTexts(f)[1], QStringLiteral("Report @ 3781"));
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item1=Report @ 3781\r\n"));
        // Still the opening line and one run: the second start does not log the run again.
        QCOMPARE(logLinesOf(f).size(), 2);
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
    }

    void aRecordThatDoesNotReadIsKeptAsideAndTold()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), Fixture);
        writeFile(f.path("hourwick.run"), "Ticks=2147483648\nLine=1\n");
        f.show();
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        QVERIFY2(f.prompts.errors()[0].contains(f.path("hourwick.run.bak")),
                 qPrintable(f.prompts.errors()[0]));
        // The bytes are kept as they were, so the user loses nothing that might still be read by
        // eye.
        QCOMPARE(fileBytes(f.path("hourwick.run.bak")), QByteArray("Ticks=2147483648\nLine=1\n"));
        QVERIFY(!QFile::exists(f.path("hourwick.run")));
        // Nothing of the record is applied: the total stays, no log is written and no balloon is
        // shown.
        QCOMPARE(comboTexts(f)[1], QStringLiteral("Report @ 3661"));
        QVERIFY(!QFile::exists(f.path("log.txt")));
        QVERIFY(f.tray.balloons.empty());
    }

    void aRecordWaitsWhileTheSettingsCannotBeRead()
    {
        WindowFixture f;
        // With a directory in its place the settings file cannot be read, so the list that the
        // record's line refers to is unknown.
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        const QByteArray waiting =
            RunRecord::serialize({RunRecord::Run{0, "Fix", {}, 30, 30}, std::nullopt}).c_str();
        writeFile(f.path("hourwick.run"), waiting);
        f.show();
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        // A new run and a close in this session would normally write and remove a record; the one
        // that waits must come through both byte for byte.
        f.run(2);
        f.window->close();
        f.end();
        QCOMPARE(fileBytes(f.path("hourwick.run")), waiting);
    }

    void aProgramEndedBeforeItShowedLeavesTheRecordForTheNext()
    {
        WindowFixture f;
        const QByteArray waiting =
            RunRecord::serialize({RunRecord::Run{0, "My work", {}, 30, 30}, std::nullopt}).c_str();
        writeFile(f.path("hourwick.run"), waiting);
        // Created and ended without a showing. The record is taken at the end of the first
        // showing, so here it has to stay untouched.
        f.create();
        f.end();
        QCOMPARE(fileBytes(f.path("hourwick.run")), waiting);
    }

    void aRunIsRecordedWhileOnAndNotAfterItsEnd()
    {
        WindowFixture f;
        f.show();
        f.click("SBStart");
        // The record exists from the start of the run, before the first tick.
        QVERIFY(recordOf(f) && recordOf(f)->run);
        QCOMPARE(recordOf(f)->run->lineText, std::string("My work"));
        f.tick(61);
        // The record keeps up with the ticks, so a kill at this point would lose none of the 61
        // seconds.
        QCOMPARE(recordOf(f)->run->ticks, 61);
        f.click("SBStop");
        // Stop has saved the total in the settings file; a record left behind would add the run
        // again at the next start.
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
        // The rights are taken away after the fixture text has been written. encodeName() gives
        // the name in the form the POSIX call expects.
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
        // The window still opens, with its design values.
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work"));
        f.run(1);
        f.window->close();
        f.end();
        QVERIFY(QFileInfo(f.path("hourwick.ini")).isDir());
        // The run and the close add no second message: the user is told once that the file cannot
        // be read.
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
        // The log does not wait for the settings: the run is logged although its save failed.
        QVERIFY(fileBytes(f.path("log.txt")).contains("   00:00:06   00:00:06   My work\r\n"));
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work @ 6"));

        // Once the file can be written again, the next Stop saves everything.
        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("hourwick.ini")));
        f.run(1);
        // The 6 seconds of the failed save were kept in the window's list, so the next save holds
        // 6 + 1 = 7.
        QVERIFY(fileBytes(f.path("hourwick.ini")).contains("Item0=My work @ 7\r\n"));
    }

    void negativeFormVersionAppliesNothingAndTheFileIsKept()
    {
        WindowFixture f;
        // Works on a copy, since replace() changes the array it is called on.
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
        // Compared after a Stop has written a new settings file, so the copy must have been made
        // before that save.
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
        // A single value that does not read holds back the others too, even those that are well
        // formed.
        QVERIFY(!f.control<QCheckBox>("CheckBInactive")->isChecked());
    }

    void storedMinimisedStateMinimisesAfterTheShowing()
    {
        WindowFixture f;
        writeFile(f.path("hourwick.ini"), QByteArray(Fixture).replace("ShowCmd=1", "ShowCmd=2"));
        MainWindow &w = f.show();
        // Right after the showing the window is not yet minimised; that follows through the event
        // loop. A hidden window is accepted as well as a minimised one.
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
        // The added task has not reached the settings file, but the record already holds it in
        // case of a kill.
        QCOMPARE(linesOf(*recordOf(f)->tasks),
                 (std::vector<std::string>{"My work @ 2", "Unsaved"}));
        w.hide();
        // The second showing applies the last save again, so the list drops "Unsaved" and returns
        // to the one line that Stop wrote.
        w.show();
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->count(), 1);
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work @ 2"));
        // After a crash the list is the one the window showed last.
        QCOMPARE(linesOf(*recordOf(f)->tasks), std::vector<std::string>{"My work @ 2"});
    }

    void aFileTheNextSaveWouldCostTasksIsKeptWithAMessage_data()
    {
        // The piece of the fixture text to replace and what replaces it; an empty replacement
        // removes the piece.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("list");
        // What the message names.
        QTest::addColumn<QString>("told");
        // Without a Count no item is read, and the list stays at the design's "My work". The next
        // save would then cost the file both its tasks.
        QTest::newRow("no Count") << QByteArray("Count=2\r\n") << QByteArray()
                                  << QStringList{QStringLiteral("My work")}
                                  << QStringLiteral("no Count");
        QTest::newRow("a misspelt Count")
            << QByteArray("Count=2") << QByteArray("Kount=2")
            << QStringList{QStringLiteral("My work")} << QStringLiteral("no Count");
        // Count=1 takes Item0 and leaves Item1 unread, so "Report" would vanish with the next
        // save.
        QTest::newRow("a Count too small")
            << QByteArray("Count=2") << QByteArray("Count=1") << QStringList{QStringLiteral("Fix")}
            << QStringLiteral("Count 1");
        // The later line wins in the list, so the message names the earlier one, whose value would
        // be lost.
        QTest::newRow("an item given twice")
            << QByteArray("Item1=Report @ 3661\r\n")
            << QByteArray("Item1=Report @ 3661\r\nItem1=Review @ 200\r\n")
            << QStringList{QStringLiteral("Fix"), QStringLiteral("Review @ 200")}
            << QStringLiteral("\"Item1=Report @ 3661\"");
        // Count still asks for two items, so the second shows as an empty line while its text sits
        // under a key that is not read.
        QTest::newRow("a minus in an item key") << QByteArray("Item1=") << QByteArray("Item-1=")
                                                << QStringList{QStringLiteral("Fix"), QString()}
                                                << QStringLiteral("\"Item-1=Report @ 3661\"");
        QTest::newRow("a bit flipped in an item key")
            << QByteArray("Item1=") << QByteArray("Item|=")
            << QStringList{QStringLiteral("Fix"), QString()}
            << QStringLiteral("\"Item|=Report @ 3661\"");
        // What is left, 366, is a valid number and would pass as a total ten times too small. The
        // missing line end is the sign that the file was cut.
        QTest::newRow("cut inside the last total")
            << QByteArray("Report @ 3661\r\n\r\n") << QByteArray("Report @ 366")
            << QStringList{QStringLiteral("Fix"), QStringLiteral("Report @ 366")}
            << QStringLiteral("\"Item1=Report @ 366\", has no line end");
    }

    void aFileTheNextSaveWouldCostTasksIsKeptWithAMessage()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, list);
        QFETCH(QString, told);
        WindowFixture f;
        const QByteArray damaged = QByteArray(Fixture).replace(from, to);
        // Guards the row itself: if the piece to replace no longer occurs in the fixture text, the
        // file would be undamaged and the test would mean nothing.
        QVERIFY(damaged != Fixture);
        writeFile(f.path("hourwick.ini"), damaged);
        f.show();
        QCOMPARE(comboTexts(f), list);
        QTRY_COMPARE(f.prompts.errors().size(), 1);
        QVERIFY2(f.prompts.errors()[0].contains(f.path("hourwick.ini.bak")),
                 qPrintable(f.prompts.errors()[0]));
        QVERIFY2(f.prompts.errors()[0].contains(told), qPrintable(f.prompts.errors()[0]));
        // The Stop writes the settings anew, which is the save that would have cost the tasks; the
        // copy must still hold the damaged file's bytes afterwards.
        f.run(2);
        QCOMPARE(fileBytes(f.path("hourwick.ini.bak")), damaged);
    }
};

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
