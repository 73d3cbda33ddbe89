/*
 * Checks SessionControl, through which other copies of the program command a running session,
 * against a real Session without a window. Commands and orders go in through perform() and
 * carryOut(), answers come back through a callback, and the tests compare those answers with the
 * session's run, its files and its signals. The fixture's whileOpen hook runs code while a prompt
 * is open, which is how commands are sent in the middle of a question. A session has to be created
 * and shown before the control is built on it.
 */
#include "Session.h"
#include "SessionControl.h"
#include "SessionWorld.h"
#include "StatusTexts.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

// The data tables keep their cells as variants, so both types must be known to the meta-type
// system before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(ControlCommand)
Q_DECLARE_METATYPE(ControlAnswer::Outcome)

namespace {

// A session shown once, so that its settings are applied, with the control
// the other copies of the program reach it through; every answer is kept.
struct ControlFixture : SessionWorld
{
    std::unique_ptr<Session> session;
    // Declared after the session it is built on: members are destroyed in reverse order, so the
    // control goes first.
    std::unique_ptr<SessionControl> control;
    std::vector<ControlAnswer> answers;

    ControlFixture()
    {
        session = std::make_unique<Session>(services());
        session->FormCreate();
        session->FormShow();
        session->finishFirstShowing();
        control = std::make_unique<SessionControl>(*session);
    }

    // Returns the answer to this command, which must have arrived by the time the control's
    // perform() returns. A wrong count ends the program through qFatal, because QCOMPARE returns
    // without a value and cannot be used in a function that has a result.
    ControlAnswer perform(ControlCommand command)
    {
        const std::size_t before = answers.size();
        control->perform(command,
                         [this](const ControlAnswer &answer) { answers.push_back(answer); });
        // Exactly one answer to each command.
        if (answers.size() != before + 1)
            qFatal("%zu answers to one command", answers.size() - before);
        return answers.back();
    }

    bool running() const { return session->tracker().isRunning(); }
    // Counts line ends, so a record is counted only once its closing "\r\n" is written.
    int logLines() const { return int(log().count("\r\n")); }
    QByteArray settings() const { return file("hourwick.ini"); }

    // The log can no longer be written: a folder takes its place.
    void breakTheLog()
    {
        // The file has to go first, since mkdir fails where a file of that name exists. If there
        // is no log yet, the remove does nothing.
        QFile::remove(path(QStringLiteral("log.txt")));
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("log.txt")));
    }
};

} // namespace

class TstControl : public QObject
{
    Q_OBJECT

private slots:
    void commandsDoWhatTheirGesturesDo_data()
    {
        // runsLogged is the number of lines the command itself adds to the log, and bringBacks the
        // number of times it asks for the window. Start and Stop are tried in the state they lead
        // to as well, where they must succeed and change nothing.
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<ControlCommand>("command");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<int>("runsLogged");
        QTest::addColumn<int>("bringBacks");
        QTest::newRow("Start, stopped") << false << ControlCommand::Start << true << 0 << 0;
        QTest::newRow("Start, running") << true << ControlCommand::Start << true << 0 << 0;
        QTest::newRow("Stop, running") << true << ControlCommand::Stop << false << 1 << 0;
        QTest::newRow("Stop, stopped") << false << ControlCommand::Stop << false << 0 << 0;
        QTest::newRow("Toggle, stopped") << false << ControlCommand::Toggle << true << 0 << 0;
        QTest::newRow("Toggle, running") << true << ControlCommand::Toggle << false << 1 << 0;
        QTest::newRow("Show, stopped") << false << ControlCommand::Show << false << 0 << 1;
        QTest::newRow("Show, running") << true << ControlCommand::Show << true << 0 << 1;
    }

    void commandsDoWhatTheirGesturesDo()
    {
        QFETCH(bool, runningBefore);
        QFETCH(ControlCommand, command);
        QFETCH(bool, runningAfter);
        QFETCH(int, runsLogged);
        QFETCH(int, bringBacks);
        ControlFixture f;
        // A first run, stopped: the files hold something to compare.
        f.session->SBStartClick();
        f.tick(2);
        f.session->SBStopClick();
        if (runningBefore) {
            f.session->SBStartClick();
            f.tick(3);
        }
        // Taken after the preparation, so the first run's line is left out: for "Stop, running"
        // the log grows by one from here.
        const int linesBefore = f.logLines();
        const QByteArray settingsBefore = f.settings();
        QSignalSpy bringBack(f.session.get(), &Session::bringBackRequested);

        // A default-made answer is the one given to a command that was carried out, including one
        // that had nothing to do.
        QCOMPARE(f.perform(command), ControlAnswer{});
        QCOMPARE(f.running(), runningAfter);
        QCOMPARE(f.logLines() - linesBefore, runsLogged);
        QCOMPARE(int(bringBack.size()), bringBacks);
        if (runsLogged == 1) {
            // The line holds the run's own 3 seconds, then the task's 5: the 2 of the first run
            // and these 3.
            QVERIFY(f.log().endsWith("   00:00:03   00:00:05   My work\r\n"));
            QVERIFY(f.settings().contains("Item0=My work @ 5\r\n"));
        } else {
            // Nothing folded twice, nothing saved.
            QCOMPARE(f.settings(), settingsBefore);
        }
        // A run that was on goes on counting where it was.
        if (runningBefore && runningAfter)
            QCOMPARE(f.session->tracker().elapsedSeconds(), 3);
        // The 2 seconds of the first run belong to the task, so a new run begins at 0 again.
        if (!runningBefore && runningAfter)
            QCOMPARE(f.session->tracker().elapsedSeconds(), 0);
    }

    // Toggle, a wait and Stop leave the same files as Start, the wait and Stop.
    void theFilesAreThoseOfTheButtons()
    {
        ControlFixture byButtons;
        byButtons.session->SBStartClick();
        byButtons.tick(7);
        QVERIFY(byButtons.session->SBStopClick());

        ControlFixture byCommands;
        QCOMPARE(byCommands.perform(ControlCommand::Toggle), ControlAnswer{});
        byCommands.tick(7);
        QCOMPARE(byCommands.perform(ControlCommand::Stop), ControlAnswer{});

        // Two empty reads would also compare equal, so make sure first that something was saved.
        QVERIFY(!byCommands.settings().isEmpty());
        QCOMPARE(byCommands.settings(), byButtons.settings());
        QCOMPARE(byCommands.log(), byButtons.log());
        QCOMPARE(byCommands.file("hourwick.run"), byButtons.file("hourwick.run"));
    }

    void refusedWhileAQuestionIsOpen_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<ControlCommand>("command");
        QTest::addColumn<ControlAnswer::Outcome>("outcome");
        const QString questions[] = {QStringLiteral("add"), QStringLiteral("delete"),
                                     QStringLiteral("reset"), QStringLiteral("error")};
        // Four questions with four commands each give 16 rows, and only the Show rows expect Done.
        for (const QString &question : questions) {
            const QByteArray name = question.toLatin1();
            QTest::newRow(name + ", Start")
                << question << ControlCommand::Start << ControlAnswer::Outcome::Refused;
            QTest::newRow(name + ", Toggle")
                << question << ControlCommand::Toggle << ControlAnswer::Outcome::Refused;
            // Refused though there is nothing to stop: every command the
            // question blocks is refused alike.
            QTest::newRow(name + ", Stop")
                << question << ControlCommand::Stop << ControlAnswer::Outcome::Refused;
            // The window comes back, question and all.
            QTest::newRow(name + ", Show")
                << question << ControlCommand::Show << ControlAnswer::Outcome::Done;
        }
    }

    void refusedWhileAQuestionIsOpen()
    {
        QFETCH(QString, question);
        QFETCH(ControlCommand, command);
        QFETCH(ControlAnswer::Outcome, outcome);
        ControlFixture f;
        std::optional<ControlAnswer> answer;
        bool runningUnder = false;
        // Runs while a prompt is open. Only the first prompt sends the command, so a later one
        // cannot overwrite the answer under test.
        f.prompts.whileOpen = [&] {
            if (answer)
                return;
            answer = f.perform(command);
            runningUnder = f.running();
        };
        QSignalSpy bringBack(f.session.get(), &Session::bringBackRequested);
        if (question == QLatin1String("add")) {
            f.prompts.textAnswers = {QStringLiteral("New task")};
            f.session->SBTaskAddClick();
            // Add went on as it would have: the new line is selected, no run.
            QCOMPARE(f.session->taskTexts(), (QStringList{"My work", "New task"}));
            QCOMPARE(f.session->state().tasks.selectedIndex(), 1);
        } else if (question == QLatin1String("delete")) {
            f.session->SBTaskDeleteClick();
        } else if (question == QLatin1String("reset")) {
            f.session->SBTaskNullClick();
        } else {
            // Here the open prompt is the error box of a Stop that could not write the log. The
            // run is already off when it opens, which is why runningUnder is false in this case
            // too.
            f.session->SBStartClick();
            f.tick(4);
            f.breakTheLog();
            QVERIFY(!f.session->SBStopClick());
        }
        QVERIFY(answer.has_value());
        QCOMPARE(answer->outcome, outcome);
        if (outcome == ControlAnswer::Outcome::Refused)
            QCOMPARE(
                answer->reason,
                std::string("Hourwick waits for an answer in its window; nothing was changed"));
        QVERIFY(!runningUnder);
        QVERIFY(!f.running());
        QCOMPARE(int(bringBack.size()), command == ControlCommand::Show ? 1 : 0);
        // Once the question is answered, the command is done as usual.
        f.prompts.whileOpen = nullptr;
        // In the "error" rows the log is still a folder at this point: starting a run does not
        // depend on being able to write it.
        QCOMPARE(f.perform(ControlCommand::Start), ControlAnswer{});
        QVERIFY(f.running());
    }

    // An error that Stop reports answers the command while its box is still
    // open: the caller is told why and does not wait for the user.
    void failedStopAnswersBeforeTheReportCloses()
    {
        ControlFixture f;
        QCOMPARE(f.perform(ControlCommand::Start), ControlAnswer{});
        f.tick(4);
        f.breakTheLog();
        std::vector<ControlAnswer> answeredWhileOpen;
        // Copies the answers received so far at the moment the error box opens. Reading f.answers
        // after perform() returns could not tell an early answer from a late one.
        f.prompts.whileOpen = [&] { answeredWhileOpen = f.answers; };
        const ControlAnswer answer = f.perform(ControlCommand::Stop);
        QCOMPARE(answer.outcome, ControlAnswer::Outcome::Failed);
        // One answer for Start and one for the failed Stop.
        QCOMPARE(answeredWhileOpen.size(), std::size_t(2));
        QCOMPARE(answeredWhileOpen.back(), answer);
        QCOMPARE(f.prompts.errors().size(), 1);
        QCOMPARE(QString::fromStdString(answer.reason), f.prompts.errors().front());
        QVERIFY(answer.reason.find("log.txt") != std::string::npos);
        // The run was stopped and counted all the same, as Stop does.
        QVERIFY(!f.running());
        // The log and the settings are separate writes: the 4 seconds reach the task's total
        // although the log line was lost.
        QVERIFY(f.settings().contains("Item0=My work @ 4\r\n"));
    }

    void stateIsWhatTheSessionShows()
    {
        ControlFixture f;
        QSignalSpy changed(f.control.get(), &SessionControl::stateChanged);
        QCOMPARE(f.control->state(), (ControlState{false, "My work", 0, 0}));
        f.perform(ControlCommand::Start);
        QVERIFY(!changed.isEmpty());
        // Each tick tells the count, which the channel reads; a box tells nothing.
        changed.clear();
        f.tick();
        QCOMPARE(changed.size(), 1);
        f.session->setChecked(Session::CheckBox::Notification, true);
        QCOMPARE(changed.size(), 1);
        // With the single tick above this makes 18. During a run the last number, the task's
        // stored total, stays 0.
        f.tick(17);
        QCOMPARE(f.control->state(), (ControlState{true, "My work", 18, 0}));
        // --status prints the tray tip's text.
        QCOMPARE(QString::fromStdString(StatusTexts::text(f.control->state())), f.tray.hint());
        changed.clear();
        f.perform(ControlCommand::Stop);
        QVERIFY(!changed.isEmpty());
        // Stop adds the run to the task, so the total becomes 18 while the run's own count stays
        // on show.
        QCOMPARE(f.control->state(), (ControlState{false, "My work", 18, 18}));

        f.prompts.textAnswers = {QStringLiteral("Звіт")};
        changed.clear();
        f.session->SBTaskAddClick();
        QVERIFY(!changed.isEmpty());
        // The new task is selected at once and has no time of its own, but the last run's 18
        // remains. Going back to the first task brings its total back.
        QCOMPARE(f.control->state(), (ControlState{false, "Звіт", 18, 0}));
        f.session->ComboBoxTaskChange(0);
        QCOMPARE(f.control->state(), (ControlState{false, "My work", 18, 18}));
    }

    // The orders with values: the session's refusals are Refused with its
    // reason, an open question refuses them before they change anything.
    void ordersWithValuesAnswerAsTheSessionDoes()
    {
        ControlFixture f;
        const std::int64_t now = f.secondsSinceEpoch();
        // Does for orders what the fixture's perform() does for commands: one answer, and before
        // carryOut() returns.
        const auto carryOut = [&f](const ControlOrder &order) {
            const std::size_t before = f.answers.size();
            f.control->carryOut(order,
                                [&f](const ControlAnswer &answer) { f.answers.push_back(answer); });
            if (f.answers.size() != before + 1)
                qFatal("%zu answers to one order", f.answers.size() - before);
            return f.answers.back();
        };
        QCOMPARE(carryOut(StopAtCommand{now}),
                 (ControlAnswer{ControlAnswer::Outcome::Refused, "no run is on"}));
        QCOMPARE(carryOut(AddTimeCommand{"Nothing", 60, now}),
                 (ControlAnswer{ControlAnswer::Outcome::Refused,
                                "there is no task Nothing in the list"}));
        // The task is found whatever the case of its letters, and its 60 seconds go to "My work".
        QCOMPARE(carryOut(AddTimeCommand{"my WORK", 60, now}), ControlAnswer{});
        QCOMPARE(f.control->state().total, 60);

        std::vector<ControlAnswer> underQuestion;
        f.prompts.whileOpen = [&] {
            // Both orders are sent under the first prompt only, so exactly two answers are
            // collected.
            if (!underQuestion.empty())
                return;
            underQuestion.push_back(carryOut(AddTimeCommand{"My work", 60, now}));
            underQuestion.push_back(carryOut(StopAtCommand{now}));
        };
        f.session->SBTaskDeleteClick();
        const ControlAnswer refused{
            ControlAnswer::Outcome::Refused,
            "Hourwick waits for an answer in its window; nothing was changed"};
        QCOMPARE(underQuestion, (std::vector<ControlAnswer>{refused, refused}));
        // Still 60, not 120: the order refused under the question added nothing, and the task is
        // still there.
        QCOMPARE(f.control->state().total, 60);

        f.prompts.whileOpen = nullptr;
        f.breakTheLog();
        // Adding time writes to the log as well, so with a folder in its place the order is
        // Failed, not Refused, and the reason names the file.
        const ControlAnswer failed = carryOut(AddTimeCommand{"My work", 60, now});
        QCOMPARE(failed.outcome, ControlAnswer::Outcome::Failed);
        QVERIFY2(failed.reason.find("log.txt") != std::string::npos, failed.reason.c_str());
    }
};

// The session needs no window here, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TstControl)
#include "tst_control.moc"
