#include "Session.h"
#include "SessionWorld.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

namespace {

// A player that notes the tick timer's state at the moment the sound starts and stops.
class WatchingPlayer : public RecordingPlayer
{
public:
    std::function<bool()> timerOn;
    std::vector<bool> timerOnAtPlay;
    std::vector<bool> timerOnAtStop;

    void play() override
    {
        timerOnAtPlay.push_back(timerOn());
        RecordingPlayer::play();
    }
    void stop() override
    {
        timerOnAtStop.push_back(timerOn());
        RecordingPlayer::stop();
    }
};

// A session over a temporary directory, shown once so that the settings are
// applied.
struct SessionFixture : SessionWorld
{
    WatchingPlayer watchingPlayer;
    std::unique_ptr<Session> session;

    // The settings file to start with; none for a first start.
    explicit SessionFixture(const QByteArray &ini = QByteArray(),
                            std::string separator = std::string(":"))
    {
        timeSeparator = std::move(separator);
        if (!ini.isEmpty())
            writeFile(path(QStringLiteral("hourwick.ini")), ini);
        Services world = services();
        world.player = &watchingPlayer;
        session = std::make_unique<Session>(world);
        watchingPlayer.timerOn = [this] { return tickTimer()->isEnabled(); };
        session->FormCreate();
        session->FormShow();
    }

    QStringList balloons() const
    {
        QStringList list;
        for (const auto &b : tray.balloons)
            list << b.title + QStringLiteral(" | ") + b.text;
        return list;
    }
};

} // namespace

class TstSession : public QObject
{
    Q_OBJECT

private slots:
    void startTickAndStopSwitchInTheirOrder()
    {
        SessionFixture f;
        f.session->SBStartClick();
        // The sound starts before the tick timer is enabled.
        QCOMPARE(f.watchingPlayer.timerOnAtPlay, std::vector<bool>{false});
        QVERIFY(f.tickTimer()->isEnabled());
        QVERIFY(!f.reminder()->isEnabled());
        QCOMPARE(f.session->controls(), runControls(true));

        f.tick(5);
        QCOMPARE(f.tray.hint(), QStringLiteral("My work: 00:05"));

        QVERIFY(f.session->SBStopClick());
        // The tick timer is off before the sound stops.
        QCOMPARE(f.watchingPlayer.timerOnAtStop, std::vector<bool>{false});
        QVERIFY(!f.tickTimer()->isEnabled());
        QVERIFY(f.reminder()->isEnabled());
        QCOMPARE(f.session->controls(), runControls(false));
        QVERIFY(f.log().contains("   00:00:05   00:00:05   My work\r\n"));
        QCOMPARE(f.session->tracker().tasks().lines()[0].bytes(), std::string("My work @ 5"));
    }

    void theRunTicksOncePerSecond()
    {
        SessionFixture f;
        f.session->SBStartClick();
        f.timers.advance(999ms);
        QCOMPARE(f.session->tracker().elapsedSeconds(), 0);
        f.timers.advance(1ms);
        QCOMPARE(f.session->tracker().elapsedSeconds(), 1);
        f.timers.advance(59s);
        QCOMPARE(f.session->tracker().elapsedSeconds(), 60);
    }

    void theStoppedReminderComesEveryTenMinutesWhileStopped()
    {
        SessionFixture f;
        f.timers.advance(599s);
        QVERIFY(f.tray.balloons.empty());
        f.timers.advance(1s);
        QCOMPARE(f.balloons(), QStringList{"Hourwick | Time is stoped"});
        f.timers.advance(600s);
        QCOMPARE(f.balloons().size(), 2);
        // None during a run, however long.
        f.session->SBStartClick();
        f.timers.advance(1800s);
        QCOMPARE(f.balloons().size(), 2);
    }

    void ticksWhileStoppedChangeNothing()
    {
        SessionFixture f;
        // A tick that reaches the session after its timer was switched off.
        emit f.tickTimer()->timeout();
        QCOMPARE(f.session->tracker().elapsedSeconds(), 0);
        QCOMPARE(f.tray.hint(), QString());
    }

    void doubleClickTogglesByTheRunState()
    {
        SessionFixture f;
        f.session->JvLabelDisplayDblClick();
        QVERIFY(f.session->tracker().isRunning());
        f.tick();
        f.session->JvLabelDisplayDblClick();
        QVERIFY(!f.session->tracker().isRunning());
        QCOMPARE(f.log().count("\r\n"), 2); // the header and one run
        QVERIFY(f.log().contains("   00:00:01   00:00:01   My work\r\n"));
    }

    void theLogTakesTheLocalTimeAndTheUsersSeparator()
    {
        SessionFixture f(QByteArray(), ".");
        f.localTime = {2027, 1, 2, 3, 4, 5};
        f.session->SBStartClick();
        f.tick(2);
        QVERIFY(f.session->SBStopClick());
        QVERIFY2(f.log().endsWith("2027-01-02 03.04.05   00:00:02   00:00:02   My work\r\n"),
                 f.log().constData());
    }

    void inactivityStopEndsTheTickWithTheWholeCount()
    {
        SessionFixture f;
        QSignalSpy broughtBack(f.session.get(), &Session::bringBackRequested);
        QSignalSpy shownAgain(f.session.get(), &Session::showAgainRequested);
        f.session->setChecked(Session::CheckBox::Inactive, true);
        f.session->setSpinValue(Session::Spin::Inactive, 10);
        f.session->SBStartClick();
        for (std::uint32_t s = 1; s <= 15; ++s) {
            f.idle.seconds = s;
            f.tick();
        }
        QVERIFY(!f.session->tracker().isRunning());
        QCOMPARE(f.session->tracker().tasks().lines()[0].bytes(), std::string("My work @ 11"));
        QCOMPARE(broughtBack.size(), 1);
        QCOMPARE(f.balloons(), QStringList{"Hourwick | Stoped - inactive"});
        QCOMPARE(shownAgain.size(), 1);
        QVERIFY(f.log().contains("   00:00:11   00:00:11   My work\r\n"));
    }

    void bothChecksDueInOneTickNotifyThenStop()
    {
        SessionFixture f;
        f.session->setChecked(Session::CheckBox::Notification, true);
        f.session->setSpinValue(Session::Spin::Notification, 10);
        f.session->setChecked(Session::CheckBox::Inactive, true);
        f.session->setSpinValue(Session::Spin::Inactive, 10);
        f.session->SBStartClick();
        f.tick(9);
        f.idle.seconds = 11;
        f.tick();
        QVERIFY(!f.session->tracker().isRunning());
        QCOMPARE(f.balloons(),
                 (QStringList{"My work | Time: 00:10", "Hourwick | Stoped - inactive"}));
        QVERIFY(f.log().contains("   00:00:10   00:00:10   My work\r\n"));
    }

    void aFailedSaveEndsTheInactivityStopAtStop()
    {
        SessionFixture f;
        QSignalSpy shownAgain(f.session.get(), &Session::showAgainRequested);
        f.session->setChecked(Session::CheckBox::Inactive, true);
        f.session->SBStartClick();
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        f.idle.seconds = 500;
        f.tick();
        QVERIFY(!f.session->tracker().isRunning());
        QCOMPARE(f.prompts.errors().size(), 1);
        QVERIFY(f.tray.balloons.empty());
        QCOMPARE(shownAgain.size(), 0);
    }

    void theSessionSaysWhatChanged()
    {
        SessionFixture f;
        QSignalSpy running(f.session.get(), &Session::runningChanged);
        QSignalSpy elapsed(f.session.get(), &Session::elapsedChanged);
        QSignalSpy task(f.session.get(), &Session::taskChanged);
        f.session->SBStartClick();
        f.tick(2);
        f.session->SBStopClick();
        QCOMPARE(running.size(), 2);
        QCOMPARE(running[0].at(0).toBool(), true);
        QCOMPARE(running[1].at(0).toBool(), false);
        QList<int> counts;
        for (const QList<QVariant> &signal : elapsed)
            counts << signal.at(0).toInt();
        QCOMPARE(counts, (QList<int>{0, 1, 2}));
        QCOMPARE(task.size(), 1); // the total of the task changed
        f.session->ComboBoxTaskChange(-1);
        QCOMPARE(task.size(), 2);
    }

    void spinValuesAreCroppedAsTheSpinEditCrops_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("inside") << 300.0 << 300;
        QTest::newRow("below") << 5.0 << 10;
        QTest::newRow("above") << 5000.0 << 1000;
        QTest::newRow("fraction") << 10.5 << 11;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 10;
    }

    void spinValuesAreCroppedAsTheSpinEditCrops()
    {
        QFETCH(double, given);
        QFETCH(int, kept);
        SessionFixture f;
        f.session->setSpinValue(Session::Spin::Notification, given);
        QCOMPARE(f.session->state().seconds(Session::Spin::Notification), kept);
    }

    void anErrorFoundDuringAShowingIsReportedOnceTheShowingIsDone()
    {
        SessionFixture f("[Form1]\r\nFormVersion=x\r\n");
        // FormShow has returned, the showing is not over until the event loop runs.
        QVERIFY(f.prompts.errors().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(f.prompts.errors().size(), 1);
        QVERIFY2(f.prompts.errors()[0].contains(QStringLiteral("FormVersion")),
                 qPrintable(f.prompts.errors()[0]));
    }

    void aShowingDuringARunPutsTheSavedTictacBackAndTheSoundFollows()
    {
        SessionFixture f;
        f.session->SBStartClick();
        QVERIFY(f.session->SBStopClick()); // saves the ticked box
        f.session->SBStartClick();
        QVERIFY(f.watchingPlayer.playing);
        f.session->setChecked(Session::CheckBox::Tictac, false);
        QVERIFY(!f.watchingPlayer.playing);
        // The last save had the box ticked; a showing while the storage is
        // active applies it again, as a click on the box.
        f.session->FormShow();
        QVERIFY(f.session->state().checked(Session::CheckBox::Tictac));
        QVERIFY(f.watchingPlayer.playing);
    }

    void aStoredMinimisedStateIsAppliedThenMinimisedLater()
    {
        SessionFixture f;
        QSignalSpy applied(f.session.get(), &Session::windowStateApplied);
        QSignalSpy minimise(f.session.get(), &Session::minimiseRequested);
        f.session->setWindowState(Session::WindowState::Minimised);
        f.session->SBStartClick();
        QVERIFY(f.session->SBStopClick());
        QVERIFY(f.file("hourwick.ini").contains("ShowCmd=2\r\n"));
        f.session->FormShow();
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied[0].at(0).value<Session::WindowState>(), Session::WindowState::Normal);
        QCOMPARE(minimise.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(minimise.size(), 1);
    }

    void failedSaveStillLogsAndBothAreReportedInOrder()
    {
        SessionFixture f;
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        f.tick();
        QVERIFY(!f.session->SBStopClick());
        const QStringList errors = f.prompts.errors();
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors[0].contains(QStringLiteral("hourwick.ini")), qPrintable(errors[0]));
        QVERIFY2(errors[1].contains(QStringLiteral("log.txt")), qPrintable(errors[1]));
        QVERIFY(!f.session->tracker().isRunning());

        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        QVERIFY(!f.session->SBStopClick()); // the save still fails
        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("hourwick.ini")));
        f.session->SBStartClick();
        QVERIFY(f.session->SBStopClick());
    }

    void bytesInvalidInTheCodePageAreKept()
    {
        SessionFixture f("[Form1]\r\nComboBoxTask_ItemIndex=0\r\n"
                         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\n"
                         "Item0=\xFF\xFE @ 10\r\nItem1=ok\xC3\r\n");
        QCOMPARE(f.session->taskTexts(),
                 (QStringList{QStringLiteral("\uFFFD\uFFFD @ 10"), QStringLiteral("ok\uFFFD")}));
        f.session->SBStartClick();
        f.tick(2);
        QCOMPARE(f.tray.hint(), QStringLiteral("\uFFFD\uFFFD: 00:02"));
        QVERIFY(f.session->SBStopClick());
        const QByteArray ini = f.file("hourwick.ini");
        QVERIFY2(ini.contains("Item0=\xFF\xFE @ 12\r\nItem1=ok\xC3\r\n"), ini.constData());
        // The log holds UTF-8 only.
        QVERIFY(f.log().contains("   00:00:02   00:00:12   \xEF\xBF\xBD\xEF\xBF\xBD\r\n"));
        f.session->FormClose();
        f.session->FormDestroy();
        f.session.reset();
        QVERIFY(f.prompts.errors().isEmpty());
        QVERIFY(f.file("hourwick.ini").contains("Item0=\xFF\xFE @ 12\r\nItem1=ok\xC3\r\n"));
    }

    void failedLogAloneFailsTheStop()
    {
        SessionFixture f;
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        QVERIFY(!f.session->SBStopClick());
        QCOMPARE(f.prompts.errors().size(), 1);
    }
};

QTEST_MAIN(TstSession)
#include "tst_session.moc"
