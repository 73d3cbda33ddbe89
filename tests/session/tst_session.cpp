/*
 * Drives a Session the way its window would, by clicks, ticks and showings, and checks what comes
 * out: signals, tray balloons, error prompts, the settings file, the log and the crash record. The
 * surroundings are simulated by SessionWorld, whose timers move when a test moves them and whose
 * files lie in a temporary directory. A test makes its own SessionFixture, which writes the
 * starting settings, replaces the player and the code page, makes the session and takes it through
 * FormCreate, FormShow and finishFirstShowing in that order. Work that the session puts off until
 * after a showing is done when the test runs the event loop with processEvents.
 */
#include "RunRecord.h"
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
    // Must be set before the first play or stop, as calling an empty std::function throws. The
    // fixture sets it between making the session and FormCreate.
    std::function<bool()> timerOn;
    // One entry per call, so a comparison with {false} also says that there was exactly one start
    // of the sound.
    std::vector<bool> timerOnAtPlay;
    std::vector<bool> timerOnAtStop;

    void play() override
    {
        // Noted before the base class acts, so that the entry is the timer's state as the session
        // left it at the call.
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
    // Declared before the session, which is given a pointer to it: members are destroyed in
    // reverse order, so the player outlives the session.
    WatchingPlayer watchingPlayer;
    // Held by pointer so that a test can end the session and start another over the same
    // directory, as after a crash.
    std::unique_ptr<Session> session;

    // The settings file to start with; none for a first start.
    explicit SessionFixture(const QByteArray &ini = QByteArray(),
                            std::string separator = std::string(":"),
                            const char *codePage = "UTF-8")
    {
        timeSeparator = std::move(separator);
        if (!ini.isEmpty())
            writeFile(path(QStringLiteral("hourwick.ini")), ini);
        // A set of services for this session. The player and the code page must be replaced before
        // the session is made from it.
        Services world = services();
        world.player = &watchingPlayer;
        world.codePage = CodePageConverter(codePage);
        session = std::make_unique<Session>(world);
        // Asks for the timer anew at each call. It captures the fixture's address, so the fixture
        // must stay where it was made.
        watchingPlayer.timerOn = [this] { return tickTimer()->isEnabled(); };
        session->FormCreate();
        session->FormShow();
        // The event loop isn't run here: an error found in the showing is still unreported when
        // the constructor ends, and a test that wants it calls processEvents.
        session->finishFirstShowing();
    }

    // Title and text joined as "title | text", in the order shown, so that one comparison covers
    // number, order and wording.
    QStringList balloons() const
    {
        QStringList list;
        for (const auto &b : tray.balloons)
            list << b.title + QStringLiteral(" | ") + b.text;
        return list;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. One object serves them all, so the state belongs in a fixture inside the
// slot and not in members here.
class TstSession : public QObject
{
    Q_OBJECT

private slots:
    // The two timers change places: during a run the tick timer is on and the reminder off, after
    // it the other way round.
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

        // The result says whether both the settings and the log were written; the run ends either
        // way, as the tests with failing files show.
        QVERIFY(f.session->SBStopClick());
        // The tick timer is off before the sound stops.
        QCOMPARE(f.watchingPlayer.timerOnAtStop, std::vector<bool>{false});
        QVERIFY(!f.tickTimer()->isEnabled());
        QVERIFY(f.reminder()->isEnabled());
        QCOMPARE(f.session->controls(), runControls(false));
        // The stop's date and time come before this part, then the run's length and the task's new
        // total; they are equal because the task had no time before.
        QVERIFY(f.log().contains("   00:00:05   00:00:05   My work\r\n"));
        QCOMPARE(f.session->tracker().tasks().lines()[0].bytes(), std::string("My work @ 5"));
    }

    // The first second is counted after a whole second, not at the start: nothing at 999 ms, 1 at
    // 1000 ms, 60 at 60 s.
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

    // The interval begins with the first showing: nothing at 599 seconds, the first balloon at
    // 600, the second at 1200. Half an hour of running then adds none, where the stopped state
    // would have brought three.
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

    // The signal is sent by hand, past the timer's own on and off, so the session itself has to
    // see that no run is on.
    void ticksWhileStoppedChangeNothing()
    {
        SessionFixture f;
        // A tick that reaches the session after its timer was switched off.
        emit f.tickTimer()->timeout();
        QCOMPARE(f.session->tracker().elapsedSeconds(), 0);
        QCOMPARE(f.tray.hint(), QString());
    }

    // One handler serves both directions; it goes by the tracker's state, not by a count of
    // clicks.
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

    // The separator applies to the time of day and not to the two durations, which keep their
    // colons. The ticks don't move localTime, so the line shows the very time set here.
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

    // The stop comes when the idle time is greater than the limit, not when it reaches it: with a
    // limit of 10 the tick at 10 idle seconds goes on and the one at 11 stops. That tick is
    // counted before the check, hence a total of 11.
    void inactivityStopEndsTheTickWithTheWholeCount()
    {
        SessionFixture f;
        QSignalSpy broughtBack(f.session.get(), &Session::bringBackRequested);
        QSignalSpy shownAgain(f.session.get(), &Session::showAgainRequested);
        f.session->setChecked(Session::CheckBox::Inactive, true);
        f.session->setSpinValue(Session::Spin::Inactive, 10);
        f.session->SBStartClick();
        // The idle time is set before the tick that reads it. The loop goes on to 15 to show that
        // the ticks after the stop add nothing and bring no second balloon.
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

    // The tenth tick makes the notification due, and an idle time of 11 is over the limit of 10 in
    // the same tick. The notification comes first and shows the run's full 10 seconds; then the
    // run is stopped and logged with the same count.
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

    // The run ends, but the steps after a good save are left out: no balloon about inactivity and
    // no request to show the window again. The user gets the error instead.
    void aFailedSaveEndsTheInactivityStopAtStop()
    {
        SessionFixture f;
        QSignalSpy shownAgain(f.session.get(), &Session::showAgainRequested);
        f.session->setChecked(Session::CheckBox::Inactive, true);
        f.session->SBStartClick();
        // A directory under the file's name makes the write fail whatever rights the tests run
        // with. That mkdir succeeds also shows that the first showing left no settings file
        // behind.
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        // Far over the limit, which this test leaves at its default.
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
        // The spies are attached after the fixture's first showing, so its signals aren't counted.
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
        // The start sends 0 and the two ticks 1 and 2. The stop sends no count, as the display
        // keeps the last one.
        QCOMPARE(counts, (QList<int>{0, 1, 2}));
        QCOMPARE(task.size(), 1); // the total of the task changed
        // -1 is no line of the list; giving up the selection is a change of task too.
        f.session->ComboBoxTaskChange(-1);
        QCOMPARE(task.size(), 2);
    }

    // One signal per part of what the window draws, sent only by what
    // changes that part: a tick, above all, redraws the display alone.
    void eachChangeSaysWhatItChanged_data()
    {
        // The gesture is a key that the test below matches word for word; "told" lists the signals
        // in the order they are sent, not merely which ones.
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("told");
        const QString elapsed = QStringLiteral("elapsed");
        const QString running = QStringLiteral("running");
        const QString task = QStringLiteral("task");
        const QString settings = QStringLiteral("settings");
        QTest::newRow("a tick") << QStringLiteral("tick") << QStringList{elapsed};
        QTest::newRow("Start") << QStringLiteral("start") << QStringList{running, elapsed};
        QTest::newRow("Stop") << QStringLiteral("stop") << QStringList{running, task};
        // The seconds after the moment leave the display.
        QTest::newRow("Stop at an earlier moment")
            << QStringLiteral("stop at") << QStringList{running, elapsed, task};
        QTest::newRow("another line") << QStringLiteral("select") << QStringList{task};
        QTest::newRow("Add") << QStringLiteral("add") << QStringList{task};
        QTest::newRow("Reset") << QStringLiteral("reset") << QStringList{task};
        QTest::newRow("a box") << QStringLiteral("box") << QStringList{settings};
        QTest::newRow("a spin value") << QStringLiteral("spin") << QStringList{settings};
        QTest::newRow("a language") << QStringLiteral("language") << QStringList{settings};
        // Setting a box to the value it has must stay silent, hence the empty list.
        QTest::newRow("a box ticked again") << QStringLiteral("same box") << QStringList{};
    }

    // Brings the session to the state a gesture needs, listens from there on, makes the gesture
    // and compares. A new row needs a branch in the chain below: an unknown gesture falls through
    // to the last one, the box ticked again.
    void eachChangeSaysWhatItChanged()
    {
        QFETCH(QString, gesture);
        QFETCH(QStringList, told);
        SessionFixture f;
        f.session->SBStartClick();
        f.tick(3);
        // "tick" needs the run to be on; the others start from a stopped session whose task has 3
        // seconds.
        if (gesture != QLatin1String("tick"))
            f.session->SBStopClick();
        // Matches both "stop" and "stop at", but not "start". These two need a run to end, so a
        // second one is taken to 2 seconds.
        if (gesture.startsWith(QLatin1String("stop"))) {
            f.session->SBStartClick();
            f.tick(2);
        }
        // Answers for the prompts of Add and Reset, laid ready before the gesture because the
        // prompt is answered within the click.
        f.prompts.textAnswers = {QStringLiteral("New task")};
        f.prompts.yesNoAnswers = {true};
        QStringList heard;
        // A generic lambda, since the signals are of different types; Qt lets the connected
        // function take fewer arguments than the signal sends. The name is a literal, so keeping
        // the bare pointer is enough.
        const auto hear = [&heard, &f](auto signal, const char *name) {
            QObject::connect(f.session.get(), signal, f.session.get(),
                             [&heard, name] { heard << QLatin1String(name); });
        };
        // Connected after the set-up, so that its starts, ticks and stops aren't heard.
        hear(&Session::elapsedChanged, "elapsed");
        hear(&Session::runningChanged, "running");
        hear(&Session::taskChanged, "task");
        hear(&Session::settingsChanged, "settings");
        // For "stop at" the moment is one second back: 1 of the 2 seconds remains, so the display
        // changes, which a plain stop doesn't do.
        if (gesture == QLatin1String("tick"))
            f.tick();
        else if (gesture == QLatin1String("start"))
            f.session->SBStartClick();
        else if (gesture == QLatin1String("stop"))
            f.session->SBStopClick();
        else if (gesture == QLatin1String("stop at"))
            QCOMPARE(f.session->stopAt(f.secondsSinceEpoch() - 1), std::nullopt);
        else if (gesture == QLatin1String("select"))
            f.session->ComboBoxTaskChange(-1);
        else if (gesture == QLatin1String("add"))
            f.session->SBTaskAddClick();
        else if (gesture == QLatin1String("reset"))
            f.session->SBTaskNullClick();
        else if (gesture == QLatin1String("box"))
            f.session->setChecked(Session::CheckBox::Inactive, true);
        else if (gesture == QLatin1String("spin"))
            f.session->setSpinValue(Session::Spin::Inactive, 300);
        else if (gesture == QLatin1String("language"))
            f.session->LanguageClick(Language::Uk);
        else
            f.session->setChecked(Session::CheckBox::Tictac, f.session->state().tictacChecked);
        QCOMPARE(heard, told);
    }

    // The range is 10 to 1000. A half is rounded up, 10.5 to 11, where rounding to even would give
    // 10. A value that is not a number compares false with both limits, so comparing alone would
    // let it through; it has to end at the lower limit.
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

    // A version that is no number is an error in the settings, found while they are read. A prompt
    // at that point would come up in the middle of the showing.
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

    // Unticking the box silences the player at once while the run goes on, but isn't saved until
    // the next save. So the file still says ticked, and the second FormShow brings back both the
    // tick and the sound.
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

    // The window is first put into its normal state and minimised in a later turn of the event
    // loop, so that the showing is over by then. Here that means one windowStateApplied with
    // Normal at once, and minimiseRequested not before processEvents.
    void aStoredMinimisedStateIsAppliedThenMinimisedLater()
    {
        SessionFixture f;
        QSignalSpy applied(f.session.get(), &Session::windowStateApplied);
        QSignalSpy minimise(f.session.get(), &Session::minimiseRequested);
        // Set before the run, because the stop is what writes it to the file.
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

    // The settings are written before the log, and a failure of the first doesn't keep the second
    // from being tried, so a stop can bring two errors. The run is over all the same.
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

        // The obstacles go one at a time: with the log free and the settings still blocked the
        // stop reports failure, and with both free it succeeds.
        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        QVERIFY(!f.session->SBStopClick()); // the save still fails
        QVERIFY(QDir(f.directory.path()).rmdir(QStringLiteral("hourwick.ini")));
        f.session->SBStartClick();
        QVERIFY(f.session->SBStopClick());
    }

    // Names are kept as bytes and decoded just for showing. An invalid byte appears as U+FFFD on
    // the screen, while the settings get back the bytes they had, with the total alone changed: 10
    // + 2 = 12.
    void bytesInvalidInTheCodePageAreKept()
    {
        // Bytes that are no UTF-8, nor Cyrillic words in Windows-1251.
        SessionFixture f("[Form1]\r\nComboBoxTask_ItemIndex=0\r\n"
                         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\n"
                         "Item0=\x98\xFF @ 10\r\nItem1=ok\xC3\r\n");
        QCOMPARE(f.session->taskTexts(),
                 (QStringList{QStringLiteral("\uFFFD\uFFFD @ 10"), QStringLiteral("ok\uFFFD")}));
        f.session->SBStartClick();
        f.tick(2);
        QCOMPARE(f.tray.hint(), QStringLiteral("\uFFFD\uFFFD: 00:02"));
        QVERIFY(f.session->SBStopClick());
        const QByteArray ini = f.file("hourwick.ini");
        QVERIFY2(ini.contains("Item0=\x98\xFF @ 12\r\nItem1=ok\xC3\r\n"), ini.constData());
        // The log holds UTF-8 only.
        QVERIFY(f.log().contains("   00:00:02   00:00:12   \xEF\xBF\xBD\xEF\xBF\xBD\r\n"));
        // The closing sequence, then the end of the session itself; the bytes must come through
        // that as well, and without an error.
        f.session->FormClose();
        f.session->FormDestroy();
        f.session.reset();
        QVERIFY(f.prompts.errors().isEmpty());
        QVERIFY(f.file("hourwick.ini").contains("Item0=\x98\xFF @ 12\r\nItem1=ok\xC3\r\n"));
    }

    // The message lists the characters that can't be kept, in the order of the name, parted by
    // spaces, without the blanks and without repeats: 中 stands twice in the last name and once in
    // its message.
    void aNameTheCodePageCannotHoldIsRefusedWithItsCharacters_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Cyrillic under CP1252, in English")
            << QByteArray("CP1252") << QByteArray("en") << QStringLiteral(" Звіт їжак ")
            << QStringLiteral("The task was not added: the settings' code page CP1252 cannot "
                              "keep these characters of its name: З в і т ї ж а к");
        QTest::newRow("CJK under CP1251, in Ukrainian")
            << QByteArray("CP1251") << QByteArray("uk") << QStringLiteral("任务")
            << QStringLiteral("Завдання не додано: кодова сторінка налаштувань CP1251 не може "
                              "зберегти такі символи його назви: 任 务");
        QTest::newRow("Latin and CJK under CP1251, in Russian")
            << QByteArray("CP1251") << QByteArray("ru") << QStringLiteral("Café 中 Звіт 中")
            << QStringLiteral("Задача не добавлена: кодовая страница настроек CP1251 не может "
                              "сохранить такие символы её названия: é 中");
    }

    // Runs one name through Add under the given code page and language, then makes a run to force
    // a save and looks into the file.
    void aNameTheCodePageCannotHoldIsRefusedWithItsCharacters()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        SessionFixture f(QByteArray(), ":", codePage.constData());
        // The language is set before the name is typed, as the message is made at the refusal. The
        // result of languageOfCode is used unchecked, so a row must name a language the program
        // has.
        f.session->LanguageClick(*languageOfCode(language.toStdString()));
        f.prompts.textAnswers = {typed};
        f.session->SBTaskAddClick();
        QCOMPARE(f.prompts.errors(), QStringList{message});
        QCOMPARE(f.session->taskTexts(), QStringList{QStringLiteral("My work")});
        // Neither the crash record nor, at the next save, the settings get it.
        QVERIFY(!QFile::exists(f.path(QStringLiteral("hourwick.run"))));
        f.session->SBStartClick();
        f.tick(1);
        QVERIFY(f.session->SBStopClick());
        const QByteArray ini = f.file("hourwick.ini");
        QVERIFY2(ini.contains("Count=1\r\nItem0=My work @ 1\r\n"), ini.constData());
        // A question mark is the usual substitute in a conversion that loses characters; finding
        // one would mean that the name had slipped through.
        QVERIFY2(!ini.contains('?'), ini.constData());
    }

    // Both refused names have four letters, so a message made from something left over from the
    // first refusal would have the right length and the wrong letters. The third name fits CP1252
    // and shows that a refusal doesn't block the next Add.
    void aSecondNameOfTheSameLengthIsRefusedForItsOwnCharacters()
    {
        SessionFixture f(QByteArray(), ":", "CP1252");
        f.prompts.textAnswers = {QStringLiteral("Звіт"), QStringLiteral("План"),
                                 QStringLiteral("Café")};
        // Each click takes the next of the answers above.
        for (int i = 0; i < 3; ++i)
            f.session->SBTaskAddClick();
        const QStringList errors = f.prompts.errors();
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors[0].endsWith(QStringLiteral(": З в і т")), qPrintable(errors[0]));
        QVERIFY2(errors[1].endsWith(QStringLiteral(": П л а н")), qPrintable(errors[1]));
        QCOMPARE(f.session->taskTexts(),
                 (QStringList{QStringLiteral("My work"), QStringLiteral("Café")}));
    }

    // A settings file moved between systems of different code pages: each
    // name reads as it was written, the run is logged under it, and the next
    // save, after keeping the file as it was, writes it in the code page
    // where that can hold it.
    void namesOfAFileFromAnotherCodePageKeepTheirLetters_data()
    {
        // "items" are the bytes after "ItemN=" in the file, "shown" the list as decoded, "saved"
        // the bytes after the next save. "told" is the message, with %1 for the settings file and
        // %2 for its backup; empty means no message and no backup. The first task gets a run of 2
        // seconds, so 60 becomes 62.
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArrayList>("items");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArrayList>("saved");
        QTest::addColumn<QString>("told");
        const QByteArray report = "Звіт для клієнта";
        const QByteArray reportCp1251 =
            "\xC7\xE2\xB3\xF2 \xE4\xEB\xFF \xEA\xEB\xB3\xBA\xED\xF2\xE0";
        const QString kept = QStringLiteral("; the file is kept as it is in \"%2\" before it is "
                                            "next saved");
        QTest::newRow("UTF-8 under CP1251")
            << QByteArray("CP1251") << QByteArrayList{report + " @ 60", "Fix"}
            << QStringList{QStringLiteral("Звіт для клієнта @ 60"), QStringLiteral("Fix")}
            << QByteArrayList{reportCp1251 + " @ 62", "Fix"}
            << QStringLiteral("Task names in \"%1\" are in UTF-8, not in this system's code "
                              "page CP1251: \"Звіт для клієнта\". They were read as UTF-8, and "
                              "are written in CP1251 from the next save on") +
                   kept;
        // The file after the save holds two encodings: Café is changed to the code page, and the
        // Cyrillic name, which CP1252 can't hold, stays in UTF-8 so that no letter is lost.
        QTest::newRow("UTF-8 under CP1252, Cyrillic kept in UTF-8")
            << QByteArray("CP1252") << QByteArrayList{report + " @ 60", "Caf\xC3\xA9 @ 5"}
            << QStringList{QStringLiteral("Звіт для клієнта @ 60"), QStringLiteral("Café @ 5")}
            << QByteArrayList{report + " @ 62", "Caf\xE9 @ 5"}
            << QStringLiteral("Task names in \"%1\" are in UTF-8, not in this system's code "
                              "page CP1252: \"Café\". They were read as UTF-8, and are written "
                              "in CP1252 from the next save on; CP1252 cannot hold \"Звіт для "
                              "клієнта\", kept in UTF-8") +
                   kept;
        // No name would change its bytes, so there is nothing to warn of and no copy to keep.
        QTest::newRow("Only names CP1252 cannot hold: nothing changes, nothing told")
            << QByteArray("CP1252") << QByteArrayList{report + " @ 60"}
            << QStringList{QStringLiteral("Звіт для клієнта @ 60")}
            << QByteArrayList{report + " @ 62"} << QString();
        QTest::newRow("CP1251 under UTF-8")
            << QByteArray("UTF-8") << QByteArrayList{reportCp1251 + " @ 60", "Fix"}
            << QStringList{QStringLiteral("Звіт для клієнта @ 60"), QStringLiteral("Fix")}
            << QByteArrayList{report + " @ 62", "Fix"}
            << QStringLiteral("Task names in \"%1\" are not in UTF-8, this system's code page: "
                              "\"Звіт для клієнта\". They were read as Cyrillic in CP1251, and "
                              "are written in UTF-8 from the next save on") +
                   kept;
    }

    void namesOfAFileFromAnotherCodePageKeepTheirLetters()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArrayList, items);
        QFETCH(QStringList, shown);
        QFETCH(QByteArrayList, saved);
        QFETCH(QString, told);
        QByteArray ini = "[Form1]\r\nComboBoxTask_ItemIndex=0\r\n\r\n"
                         "[Form1\\ComboBoxTask_Items]\r\nCount=" +
                         QByteArray::number(items.size()) + "\r\n";
        for (qsizetype i = 0; i < items.size(); ++i)
            ini += "Item" + QByteArray::number(i) + "=" + items[i] + "\r\n";
        SessionFixture f(ini, ":", codePage.constData());
        QCOMPARE(f.session->taskTexts(), shown);
        // The message was found during the showing and waits for the event loop.
        QCoreApplication::processEvents();
        const QString settings = f.path(QStringLiteral("hourwick.ini"));
        const QString backup = f.path(QStringLiteral("hourwick.ini.bak"));
        // Both paths go in through one call of arg, so a percent sign in the first path can't be
        // taken for the place of the second.
        QCOMPARE(f.prompts.errors(),
                 told.isEmpty() ? QStringList() : QStringList{told.arg(settings, backup)});

        f.session->SBStartClick();
        f.tick(2);
        QVERIFY(f.session->SBStopClick());
        // One task in the log, under its own letters.
        QVERIFY2(f.log().endsWith("   00:00:02   00:01:02   Звіт для клієнта\r\n"),
                 f.log().constData());
        QByteArray expected =
            "[Form1\\ComboBoxTask_Items]\r\nCount=" + QByteArray::number(saved.size()) + "\r\n";
        for (qsizetype i = 0; i < saved.size(); ++i)
            expected += "Item" + QByteArray::number(i) + "=" + saved[i] + "\r\n";
        const QByteArray written = f.file("hourwick.ini");
        QVERIFY2(written.contains(expected), written.constData());
        // The copy exists exactly when the message promised it, and it holds the file as it was
        // before the first save, byte for byte.
        QCOMPARE(QFile::exists(backup), !told.isEmpty());
        if (!told.isEmpty()) {
            QCOMPARE(f.file("hourwick.ini.bak"), ini);
        }
        // Read back, the file is the user's own code page's: nothing more to tell.
        SessionFixture again(written, ":", codePage.constData());
        // This second fixture has a temporary directory of its own and starts from the file just
        // written, so neither the backup nor the log of the first is around.
        QCOMPARE(again.session->taskTexts().first(), QStringLiteral("Звіт для клієнта @ 62"));
        QCoreApplication::processEvents();
        QCOMPARE(again.prompts.errors(), QStringList());
    }

    // A session that ended during a run leaves a record with the list and the run; the next start
    // folds the run into its task. Here the record is in UTF-8 and the system's code page is
    // CP1251. The run had 5 ticks on a line with 60 seconds, so the task must come back with 65.
    void theListOfAMovedCrashRecordKeepsItsLetters()
    {
        TaskList tasks;
        tasks.setLines({CodePageText("Fix"), CodePageText("Звіт @ 60")});
        tasks.select(1);
        // One minute before the simulated clock's start, so the run lies in the past when the
        // session finds it.
        const LocalTime started{2026, 12, 30, 8, 59, 0, SessionWorld::EpochAtStart - 60};
        const std::string record = RunRecord::serialize(
            {RunRecord::Run{1, "Звіт @ 60", started, 5, started.secondsSinceEpoch + 5}, tasks});
        // The record is written over the first start's files.
        SessionFixture f(QByteArray(), ":", "CP1251");
        // The first session has to be gone before the record is written, or it could still touch
        // the same files.
        f.session.reset();
        writeFile(f.path(QStringLiteral("hourwick.run")), QByteArray::fromStdString(record));
        // Drops what the first start asked, so that the count of errors below is the second
        // session's.
        f.prompts.asked.clear();
        // A new set of services: the fixture's changes to the first one don't carry over, so the
        // code page is given again.
        Services services = f.services();
        services.codePage = CodePageConverter("CP1251");
        f.session = std::make_unique<Session>(services);
        f.session->FormCreate();
        f.session->FormShow();
        f.session->finishFirstShowing();
        QCOMPARE(f.session->taskTexts(),
                 (QStringList{QStringLiteral("Fix"), QStringLiteral("Звіт @ 65")}));
        QCoreApplication::processEvents();
        // One message, although the name stands in the record twice, in the list and as the line
        // of the run.
        QCOMPARE(f.prompts.errors().size(), 1);
        QVERIFY2(f.prompts.errors()[0].startsWith(
                     QStringLiteral("Task names in the record of a run \"%1\" are in UTF-8")
                         .arg(f.path(QStringLiteral("hourwick.run")))),
                 qPrintable(f.prompts.errors()[0]));
        // Nothing was clicked since the start: the recovery itself writes the settings, in the
        // system's code page, and the log line.
        const QByteArray ini = f.file("hourwick.ini");
        QVERIFY2(ini.contains("Item0=Fix\r\nItem1=\xC7\xE2\xB3\xF2 @ 65\r\n"), ini.constData());
        QVERIFY2(f.log().endsWith("   00:00:05   00:01:05   Звіт\r\n"), f.log().constData());
    }

    // The save succeeds here, so there is one error, and a log that can't be written is enough to
    // make the stop report failure.
    void failedLogAloneFailsTheStop()
    {
        SessionFixture f;
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.session->SBStartClick();
        QVERIFY(!f.session->SBStopClick());
        QCOMPARE(f.prompts.errors().size(), 1);
    }

    // Time added by hand: the line, the saved settings and the log line
    // ("    ADDED", at the moment given, the amount applied).
    void addedTimeIsFoldedSavedAndLogged_data()
    {
        // "line" is the task's line before, "after" the same line once the time is added, and
        // "logged" the part of the log line behind the date and time: the amount applied, the new
        // total, the name and the mark.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("to a total")
            << QByteArray("Fix @ 100") << QStringLiteral("Fix") << 5400 << QByteArray("Fix @ 5500")
            << QByteArray("   01:30:00   01:31:40   Fix    ADDED");
        QTest::newRow("to a bare name")
            << QByteArray("Fix") << QStringLiteral("Fix") << 60 << QByteArray("Fix @ 60")
            << QByteArray("   00:01:00   00:01:00   Fix    ADDED");
        // A negative time carries the minus in the field that isn't zero: -1800 seconds are
        // 00:-30:00, and -50 are 00:00:-50.
        QTest::newRow("taken back")
            << QByteArray("Fix @ 3600") << QStringLiteral("Fix") << -1800
            << QByteArray("Fix @ 1800") << QByteArray("   00:-30:00   00:30:00   Fix    ADDED");
        // 1800 seconds are asked back but 600 are there, so 600 are taken, and the log shows those
        // and not the amount asked for.
        QTest::newRow("taken back to zero, no further")
            << QByteArray("Fix @ 600") << QStringLiteral("Fix") << -1800 << QByteArray("Fix @ 0")
            << QByteArray("   00:-10:00   00:00:00   Fix    ADDED");
        // A total that is below zero already is left alone by a further reduction: the amount
        // applied is 0, which is logged all the same.
        QTest::newRow("a total below zero is not lowered")
            << QByteArray("Fix @ -50") << QStringLiteral("Fix") << -10 << QByteArray("Fix @ -50")
            << QByteArray("   00:00:00   00:00:-50   Fix    ADDED");
        // 2147483000 + 3600 would pass the largest 32-bit value, so the total stops at 2147483647.
        // The amount applied is the difference, 647 seconds or 00:10:47.
        QTest::newRow("saturated at the 32-bit top")
            << QByteArray("Fix @ 2147483000") << QStringLiteral("Fix") << 3600
            << QByteArray("Fix @ 2147483647")
            << QByteArray("   00:10:47   596523:14:07   Fix    ADDED");
        // The name given finds the task; the list and the log keep the spelling of the list.
        QTest::newRow("letter case ignored")
            << QByteArray("Fix @ 10") << QStringLiteral("FIX") << 5 << QByteArray("Fix @ 15")
            << QByteArray("   00:00:05   00:00:15   Fix    ADDED");
        QTest::newRow("letter case ignored in Cyrillic")
            << QByteArray("Звіт @ 10") << QStringLiteral("зВІТ") << 5 << QByteArray("Звіт @ 15")
            << QByteArray("   00:00:05   00:00:15   Звіт    ADDED");
    }

    void addedTimeIsFoldedSavedAndLogged()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, task);
        QFETCH(int, seconds);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, logged);
        // The selected line is the other task, so the test also shows that the time goes by name
        // and not by selection, and that the other total stays at 7.
        SessionFixture f("[Form1]\r\nComboBoxTask_ItemIndex=0\r\n"
                         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=Other @ 7\r\nItem1=" +
                         line + "\r\n");
        // 2026-12-29 17:30, the day before the clock's.
        const std::int64_t when = SessionWorld::EpochAtStart - 86400 + 8 * 3600 + 1800;
        // No value means done; a refusal comes back as its text.
        QCOMPARE(f.session->addTime(task, seconds, when), std::nullopt);
        QCOMPARE(f.session->taskTexts(), (QStringList{"Other @ 7", QString::fromUtf8(after)}));
        QVERIFY2(f.file("hourwick.ini").contains("Item0=Other @ 7\r\nItem1=" + after + "\r\n"),
                 f.file("hourwick.ini").constData());
        // The whole log is compared: the first line ever written brings the header with it, and
        // the time is the moment given, not the clock's.
        QCOMPARE(f.log(), QByteArray("Stop                  Time       All        Task\r\n"
                                     "2026-12-29 17:30:00") +
                              logged + "\r\n");
        QVERIFY(!QFile::exists(f.path(QStringLiteral("hourwick.run"))));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // A refusal must leave no trace: no log, the same settings file, the same list, and the run
    // still on.
    void addedTimeIsRefusedForNoSuchTaskAndForTheRunningOne()
    {
        SessionFixture f("[Form1]\r\nComboBoxTask_ItemIndex=0\r\n"
                         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=Fix @ 10\r\n"
                         "Item1=Other @ 7\r\n");
        const std::int64_t now = f.secondsSinceEpoch();
        // The file as it stands before the refused calls, to compare with afterwards.
        const QByteArray saved = f.file("hourwick.ini");
        // A name is the part before " @ ": a whole line names no task.
        for (const QString &name : {QStringLiteral("Fixes"), QStringLiteral("Fix @ 10")})
            QCOMPARE(f.session->addTime(name, 60, now),
                     QStringLiteral("there is no task %1 in the list").arg(name));
        f.session->SBStartClick();
        f.tick(3);
        // The running task is recognised whatever the letter case, and the message repeats the
        // name as it was given.
        QCOMPARE(f.session->addTime(QStringLiteral("fix"), 60, now),
                 QStringLiteral("a run on fix is on; stop it first"));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("log.txt"))));
        QCOMPARE(f.file("hourwick.ini"), saved);
        // Still 10 after 3 ticks: a run's seconds join the total at the stop.
        QCOMPARE(f.session->taskTexts(), (QStringList{"Fix @ 10", "Other @ 7"}));
        QVERIFY(f.session->tracker().isRunning());
    }

    // Time added to another task while a run is on: saved, and the crash
    // record keeps the run with the count it has.
    void addedTimeDuringARunKeepsTheRunInTheCrashRecord()
    {
        // Two tasks, so that a run can be on for one while the other gets time.
        SessionFixture f("[Form1]\r\nComboBoxTask_ItemIndex=0\r\n"
                         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=Fix @ 10\r\n"
                         "Item1=Other @ 7\r\n");
        // A list command before the run: the record holds the list too.
        f.session->ComboBoxTaskChange(1);
        f.session->ComboBoxTaskChange(0);
        f.session->SBStartClick();
        f.tick(5);
        QCOMPARE(f.session->addTime(QStringLiteral("Other"), 60, f.secondsSinceEpoch()),
                 std::nullopt);
        QVERIFY(f.session->tracker().isRunning());
        // The saved line of the running task keeps its old total of 10. Its 5 seconds are in the
        // crash record and would be counted twice if they were saved here as well.
        QVERIFY(f.file("hourwick.ini").contains("Item0=Fix @ 10\r\nItem1=Other @ 67\r\n"));
        // Reads the session's file through an object of its own, as the next start would.
        RunRecord record(f.path(QStringLiteral("hourwick.run")).toStdU16String());
        const RunRecord::ReadResult read = record.read();
        // QVERIFY leaves the test when it fails, so the values below aren't reached through an
        // empty optional.
        QVERIFY(read.contents.has_value());
        QVERIFY(read.contents->run.has_value());
        QCOMPARE(read.contents->run->line, 0);
        QCOMPARE(read.contents->run->lineText, std::string("Fix @ 10"));
        QCOMPARE(read.contents->run->ticks, 5);
        // The list is in the settings: the record no longer brings the old one back.
        QVERIFY(!read.contents->tasks.has_value());
        // The run goes on from its count: 5 + 2 ticks on top of 10 make 17, and the 60 added to
        // the other task are still there.
        f.tick(2);
        QVERIFY(f.session->SBStopClick());
        QCOMPARE(f.session->taskTexts(), (QStringList{"Fix @ 17", "Other @ 67"}));
    }

    // Built without the fixture, because the directory that blocks the settings must be there
    // before the session reads them. The world is declared first, so it outlives the session that
    // uses its services.
    void addedTimeIsRefusedWhereTheSettingsCouldNotBeRead()
    {
        SessionWorld world;
        QVERIFY(QDir(world.directory.path()).mkdir(QStringLiteral("hourwick.ini")));
        Session session(world.services());
        session.FormCreate();
        session.FormShow();
        const std::optional<QString> refusal =
            session.addTime(QStringLiteral("My work"), 60, world.secondsSinceEpoch());
        // Checked first, as the lines below look into the text.
        QVERIFY(refusal.has_value());
        QVERIFY2(refusal->startsWith(QStringLiteral("no total can be saved, as the settings "
                                                    "could not be read at start: ")) &&
                     refusal->contains(QStringLiteral("hourwick.ini")),
                 qPrintable(*refusal));
        QVERIFY(!QFile::exists(world.path(QStringLiteral("log.txt"))));
        QCOMPARE(session.taskTexts(), QStringList{"My work"});
    }

    // The seconds after the given moment are taken off again: 600 ticks less 240 leave 360, in the
    // count, the display, the total and the log alike. The crash record is gone afterwards, so the
    // next start finds no run to recover.
    void stopAtCountsTheRunUntilThenAndLogsThatMoment()
    {
        SessionFixture f;
        f.session->SBStartClick();
        f.tick(600);
        const std::int64_t when = f.secondsSinceEpoch() - 240;
        QCOMPARE(f.session->stopAt(when), std::nullopt);
        QVERIFY(!f.session->tracker().isRunning());
        QCOMPARE(f.session->tracker().elapsedSeconds(), 360);
        QCOMPARE(f.session->tracker().displayText(), std::string("06:00"));
        QCOMPARE(f.session->taskTexts(), QStringList{"My work @ 360"});
        // 09:00 when the run started, stopped at 09:06 of the same UTC clock.
        QVERIFY2(f.log().endsWith("2026-12-30 09:06:00   00:06:00   00:06:00   My work\r\n"),
                 f.log().constData());
        QVERIFY(f.file("hourwick.ini").contains("Item0=My work @ 360\r\n"));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("hourwick.run"))));
    }

    // Both ends of the run are allowed moments. A stop at the start still writes a total, "@ 0",
    // to a line that had none.
    void stopAtTheStartCountsNothingAndAtNowCountsAll()
    {
        for (const bool atStart : {true, false}) {
            SessionFixture f;
            const std::int64_t started = f.secondsSinceEpoch();
            f.session->SBStartClick();
            f.tick(30);
            QCOMPARE(f.session->stopAt(atStart ? started : f.secondsSinceEpoch()), std::nullopt);
            QCOMPARE(f.session->taskTexts(), QStringList{atStart ? "My work @ 0" : "My work @ 30"});
        }
    }

    // Tries a moment with no run on, then one second before the start and one second after the
    // present, the nearest moments outside the range. A refusal must leave the run on with its
    // count of 60 and write no log.
    void stopAtIsRefusedOutsideTheRun()
    {
        SessionFixture f;
        QCOMPARE(f.session->stopAt(f.secondsSinceEpoch()), QStringLiteral("no run is on"));
        f.session->SBStartClick();
        const std::int64_t started = f.secondsSinceEpoch();
        f.tick(60);
        QCOMPARE(f.session->stopAt(started - 1),
                 QStringLiteral("the run started later, at 09:00:00"));
        QCOMPARE(f.session->stopAt(f.secondsSinceEpoch() + 1),
                 QStringLiteral("that moment is still to come"));
        QVERIFY(f.session->tracker().isRunning());
        QCOMPARE(f.session->tracker().elapsedSeconds(), 60);
        QVERIFY(!QFile::exists(f.path(QStringLiteral("log.txt"))));
    }
};

// Makes the main function and the application object whose event loop the processEvents calls run.
// The moc output is included after it because the class with Q_OBJECT is defined in a .cpp file
// and not in a header.
QTEST_MAIN(TstSession)
#include "tst_session.moc"
