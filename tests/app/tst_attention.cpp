/*
 * Drives the main window through a fixture and checks what the program does while its user is away
 * or not looking: notifications at a period, the stop on inactivity, the reminder while no run is
 * on and the ticking sound. Each test builds its own WindowFixture, calls show() first, sets
 * controls by name, then moves time on with tick() and reads the recorded balloons, prompts and
 * player. One tick is one second of a run. The idle time has to be set before the tick that is
 * meant to see it.
 */
#include "WindowFixture.h"

#include "SpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>

class TstAttention : public QObject
{
    Q_OBJECT

    static QStringList balloons(WindowFixture &f)
    {
        // Title and text are joined with " | ", so one string comparison covers both, as in "My
        // work | Time: 00:10".
        QStringList list;
        for (const auto &b : f.tray.balloons)
            list << b.title + QStringLiteral(" | ") + b.text;
        return list;
    }

private slots:
    void notificationNamesTheTaskAtEveryPeriod()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.control<QCheckBox>("CheckBNotification")->setChecked(true);
        f.control<SpinEdit>("SpinEditNotification")->setValue(10);
        f.click("SBStart");
        f.click("SBHide");
        // With a period of 10, nine ticks must stay silent. The tenth brings 00:10 and ten more
        // bring 00:20.
        f.tick(9);
        QVERIFY(f.tray.balloons.empty());
        f.tick();
        f.tick(10);
        QCOMPARE(balloons(f), (QStringList{"My work | Time: 00:10", "My work | Time: 00:20"}));
        QVERIFY(!w.isVisible()); // a reminder leaves the window in the tray
        f.control<QMenu>("PopupMenu1")->findChild<QAction *>("LangRu")->trigger();
        f.tick(10);
        // The run was not restarted by the change of language, so the count reaches 30. Only the
        // caption is translated, not the task's name.
        QCOMPARE(balloons(f).last(), QStringLiteral("My work | Время: 00:30"));
    }

    void idleUserStopsTheRunAndTheWindowComesBack()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.control<QCheckBox>("CheckBInactive")->setChecked(true);
        f.control<SpinEdit>("SpinEditInactive")->setValue(10);
        f.click("SBStart");
        f.click("SBHide");
        QVERIFY(!w.isVisible());
        // Idle time grows along with the run, so the last pass has idle 10 against a limit of 10,
        // which does not stop it yet. The stop needs 11.
        for (std::uint32_t s = 1; s <= 10; ++s) {
            f.idle.seconds = s;
            f.tick();
        }
        QVERIFY(f.tickTimer()->isEnabled()); // idle exactly at the timeout
        f.idle.seconds = 11;
        f.tick();
        QVERIFY(!f.tickTimer()->isEnabled());
        QVERIFY(w.isVisible());
        QVERIFY(f.control("SBStart")->isEnabled());
        QVERIFY(f.reminder()->isEnabled());
        QCOMPARE(balloons(f), QStringList{"Hourwick | Stoped - inactive"});
        // Ten ticks in the loop and the one that stopped the run make 11: the idle seconds are
        // counted too, not taken off.
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work @ 11"));
        QFile log(f.path("log.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("   00:00:11   00:00:11   My work\r\n"));
        f.tick();
        QCOMPARE(f.control<QLabel>("JvLabelDisplay")->text(), QStringLiteral("00:11"));
    }

    void failedSaveInsideTheInactivityStopIsReported()
    {
        WindowFixture f;
        f.show();
        f.control<QCheckBox>("CheckBInactive")->setChecked(true);
        f.click("SBStart");
        // A folder under the settings file's name makes the save fail.
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        f.idle.seconds = 500;
        f.tick();
        QCOMPARE(f.prompts.errors().size(), 1);
        QVERIFY(!f.tickTimer()->isEnabled());
        QVERIFY(f.tray.balloons.empty());
    }

    void inactivityNeedsARunAndTheBox()
    {
        WindowFixture f;
        f.show();
        // Far beyond the limit, but the box is not ticked yet, so the run must survive.
        f.idle.seconds = 5000;
        f.click("SBStart");
        f.tick(3);
        QVERIFY(f.tickTimer()->isEnabled());
        f.click("SBStop");
        f.control<QCheckBox>("CheckBInactive")->setChecked(true);
        f.tick(3); // ticks after Stop are dropped
        QVERIFY(f.control("SBStart")->isEnabled());
        QVERIFY(f.tray.balloons.empty());
    }

    void stoppedReminderSaysTheTimeIsStopped()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        auto *reminder = f.reminder();
        QVERIFY(reminder->isEnabled());
        f.click("SBHide");
        f.tick(600);
        QCOMPARE(balloons(f), QStringList{"Hourwick | Time is stoped"});
        QVERIFY(!w.isVisible());
        // The reminder and a run exclude each other: Start switches the reminder off and Stop
        // switches it on again.
        f.click("SBStart");
        QVERIFY(!reminder->isEnabled());
        f.click("SBStop");
        QVERIFY(reminder->isEnabled());
        f.control<QMenu>("PopupMenu1")->findChild<QAction *>("LangUk")->trigger();
        f.tick(600);
        QCOMPARE(balloons(f).last(), QStringLiteral("Hourwick | Час зупинено"));
    }

    void tictacFollowsTheRunAndTheBox()
    {
        WindowFixture f;
        f.show();
        auto *box = f.control<QCheckBox>("CheckBoxTictac");
        box->setChecked(false);
        box->setChecked(true);
        QCOMPARE(f.player.plays, 0); // toggling while stopped plays nothing
        f.click("SBStart");
        QVERIFY(f.player.playing);
        QCOMPARE(QString::fromStdString(f.player.file), f.path("timer.wav"));
        box->click();
        QVERIFY(!f.player.playing);
        box->click();
        QVERIFY(f.player.playing);
        f.click("SBStop");
        QVERIFY(!f.player.playing);
        box->click();
        box->click();
        QVERIFY(!f.player.playing);
        // Start makes one play and the second click during the run the other. The clicks after
        // Stop add none.
        QCOMPARE(f.player.plays, 2);
    }

    void inactivityStopSilencesTheSound()
    {
        WindowFixture f;
        f.show();
        f.control<QCheckBox>("CheckBInactive")->setChecked(true);
        f.click("SBStart");
        QVERIFY(f.player.playing);
        f.idle.seconds = 500;
        f.tick();
        QVERIFY(!f.player.playing);
    }
};

QTEST_MAIN(TstAttention)
#include "tst_attention.moc"
