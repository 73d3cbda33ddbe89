#include "FakeIdle.h"
#include "FakeSessionView.h"
#include "FakeTray.h"
#include "RecordingPlayer.h"
#include "Session.h"
#include "TickTimer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A player that notes the tick timer's state at the moment the sound starts and stops.
class WatchingPlayer : public RecordingPlayer
{
public:
    const TickTimer *timer = nullptr;
    std::vector<bool> timerOnAtPlay;
    std::vector<bool> timerOnAtStop;

    void play() override
    {
        timerOnAtPlay.push_back(timer->isEnabled());
        RecordingPlayer::play();
    }
    void stop() override
    {
        timerOnAtStop.push_back(timer->isEnabled());
        RecordingPlayer::stop();
    }
};

// A session over a temporary program directory, shown once so that the
// design settings are applied.
struct SessionFixture
{
    QTemporaryDir directory;
    FakeSessionView view;
    FakeTray tray;
    FakeIdle idle;
    WatchingPlayer player;
    std::unique_ptr<Session> session;

    // The settings file to start with; none for a first start.
    explicit SessionFixture(const QByteArray &ini = QByteArray())
    {
        if (!ini.isEmpty()) {
            QFile file(directory.filePath(QStringLiteral("hourwick.ini")));
            if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
                qFatal("cannot write the settings file");
        }
        session = std::make_unique<Session>(
            Session::Services{std::filesystem::path(directory.path().toStdU16String()),
                              std::filesystem::path(directory.path().toStdU16String()), &tray,
                              &idle, &player},
            view);
        player.timer = timer("JvTimer1");
        session->FormCreate();
        session->FormShow();
    }

    TickTimer *timer(const char *name) const
    {
        return session->findChild<TickTimer *>(QString::fromLatin1(name));
    }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            emit timer("JvTimer1")->timeout();
    }
    QByteArray file(const char *name) const
    {
        QFile file(directory.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray log() const { return file("log.txt"); }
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
        QCOMPARE(f.player.timerOnAtPlay, std::vector<bool>{false});
        QVERIFY(f.timer("JvTimer1")->isEnabled());
        QVERIFY(!f.timer("JvTimerInactine")->isEnabled());
        QCOMPARE(f.session->controls(), runControls(true));

        f.tick(5);
        QCOMPARE(f.tray.hint(), QStringLiteral("My work: 00:05"));

        QVERIFY(f.session->SBStopClick());
        // The tick timer is off before the sound stops.
        QCOMPARE(f.player.timerOnAtStop, std::vector<bool>{false});
        QVERIFY(!f.timer("JvTimer1")->isEnabled());
        QVERIFY(f.timer("JvTimerInactine")->isEnabled());
        QCOMPARE(f.session->controls(), runControls(false));
        QVERIFY(f.log().contains("   00:00:05   00:00:05   My work\r\n"));
        QCOMPARE(f.session->tracker().tasks().lines()[0].bytes(), std::string("My work @ 5"));
    }

    void ticksWhileStoppedChangeNothing()
    {
        SessionFixture f;
        f.tick(3);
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

    void inactivityStopEndsTheTickWithTheWholeCount()
    {
        SessionFixture f;
        f.session->setChecked(Session::CheckBox::Inactive, true);
        f.view.spins[SessionView::Spin::Inactive] = 10;
        f.session->SBStartClick();
        for (std::uint32_t s = 1; s <= 15; ++s) {
            f.idle.seconds = s;
            f.tick();
        }
        QVERIFY(!f.session->tracker().isRunning());
        QCOMPARE(f.session->tracker().tasks().lines()[0].bytes(), std::string("My work @ 11"));
        QCOMPARE(f.view.bringBacks, 1);
        QCOMPARE(f.tray.balloons.size(), std::size_t(1));
        QCOMPARE(f.tray.balloons[0].text, QStringLiteral("Stoped - inactive"));
    }

    void failedSaveStillLogsAndBothAreReportedInOrder()
    {
        SessionFixture f;
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        f.tick();
        QVERIFY(!f.session->SBStopClick());
        QCOMPARE(f.view.errors.size(), 2);
        QVERIFY2(f.view.errors[0].contains(QStringLiteral("hourwick.ini")),
                 qPrintable(f.view.errors[0]));
        QVERIFY2(f.view.errors[1].contains(QStringLiteral("log.txt")),
                 qPrintable(f.view.errors[1]));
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
        // The tests run in a UTF-8 locale or one without a code page, which
        // counts as UTF-8.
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
        QVERIFY(!f.session->FormDestroy());
        QVERIFY(f.file("hourwick.ini").contains("Item0=\xFF\xFE @ 12\r\nItem1=ok\xC3\r\n"));
    }

    void failedLogAloneFailsTheStop()
    {
        SessionFixture f;
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        QVERIFY(!f.session->SBStopClick());
        QCOMPARE(f.view.errors.size(), 1);
    }
};

QTEST_MAIN(TstSession)
#include "tst_session.moc"
