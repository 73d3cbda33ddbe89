/*
 * Turns the window's gestures, the timer ticks and the tray's clicks into changes of one stored
 * state, and tells the window of them by signals. A run goes from SBStartClick() through the ticks
 * of JvTimer1Timer() to stopRun(), which folds the counted seconds into the task list, saves the
 * settings and then writes the log line. Between saves the crash record holds the run and the
 * changed list, and the next start takes them in through recoverRun(). FormShow() applies the
 * settings and marks what finishFirstShowing() has to finish; FormClose() and FormDestroy() fill
 * the memory copy that the destructor writes to the file.
 */
#include "Session.h"

#include "AttentionChecks.h"
#include "CaseFold.h"
#include "FileStore.h"
#include "MovedTaskLines.h"
#include "NotificationArea.h"
#include "PeriodicTimer.h"
#include "Prompts.h"
#include "TaskEntry.h"
#include "TaskListCommands.h"
#include "TimeFormat.h"

#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

QString fromUtf8(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// The return type is deduced, so this definition must stand above its first use. The guard lowers
// the count after question() has given its result, and also when it throws. A count rather than a
// flag keeps isAsking() true while one report is open over another question.
template <typename Question> auto Session::whileAsking(Question question)
{
    ++m_openQuestions;
    const auto answered = qScopeGuard([this] { --m_openQuestions; });
    return question();
}

// Members are built in the order the class declares them, so m_services has to stay ahead of those
// that read it; the parameter it was moved from is not used again. The player and the tray are
// dereferenced here and the timers made, so these services must be set, and the tray must outlive
// the session, whose destructor still hides it.
Session::Session(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_prompts(m_services.prompts),
      m_log(m_services.dataDirectory / ActivityLog::FileName, m_services.codePage,
            m_services.timeSeparator),
      JvAppIniFileStorage1(m_services.dataDirectory / SettingsFile::FileName),
      JvFormStorage1(JvAppIniFileStorage1, m_services.codePage),
      m_runRecord(m_services.dataDirectory / RunRecord::FileName), m_tictac(*m_services.player),
      JvTimer1(m_services.timers(TickPeriod)),
      m_stoppedReminder(m_services.timers(StoppedReminderPeriod)), TrayIcon1(*m_services.tray)
{
    connect(JvTimer1.get(), &PeriodicTimer::timeout, this, &Session::JvTimer1Timer);
    TrayIcon1.show();
    connect(&TrayIcon1, &NotificationArea::clicked, this, &Session::TrayIcon1Click);
    connect(&TrayIcon1, &NotificationArea::balloonClicked, this, &Session::TrayIcon1BalloonClick);

    // The settings are read now and applied at the first showing.
    m_settingsLoadError = JvAppIniFileStorage1.load();
    // A crash record waits for a start that can read the settings its run and
    // its list belong in; nothing of this run touches it.
    if (m_settingsLoadError)
        m_runRecord.leaveAlone();

    // Both timers are connected before switchTimers() can enable either of them.
    connect(m_stoppedReminder.get(), &PeriodicTimer::timeout, this, &Session::JvTimerInactineTimer);
    switchTimers();
}

// Writes the memory copy as the last StoreSettings() left it; the state is not gathered again
// here, so FormClose() or FormDestroy() has to come first. The crash record is told of a save only
// when the write succeeded, so after a failure it still has the list for the next start.
Session::~Session()
{
    if (const FileStore::Error error = JvAppIniFileStorage1.write())
        reportError(*error);
    else
        m_runRecord.saved();
    TrayIcon1.hide();
}

// The default texts stand until a showing applies a stored language or the user picks one.
void Session::FormCreate()
{
    m_tracker.showElapsedTime(0);
    m_messages = MessageTable();
    emit elapsedChanged(m_tracker.elapsedSeconds());
}

// Applies the stored settings at each showing while the storage is active. RestoreMainWindow()
// switches the storage off around its own showing, so that one passes through here without
// changing the state.
void Session::FormShow()
{
    if (!m_shownBefore && m_settingsLoadError)
        reportErrorLater(*m_settingsLoadError);
    const bool first = !m_shownBefore;
    m_shownBefore = true;
    if (JvFormStorage1.isActive()) {
        // ApplySettings() writes into m_state directly, past setChecked(), so the box is compared
        // before and after to find out whether its click handler is due.
        const bool tictacBefore = m_state.tictacChecked;
        const FormStorage::Applied applied = JvFormStorage1.ApplySettings(m_state);
        // At the first showing the list has just come from the file, so its selection is the one a
        // start would find. The record is left alone until finishFirstShowing(), as writing the
        // list into it now would replace what a crash left there.
        if (first) {
            m_savedSelection = m_state.tasks.selectedIndex();
            m_recoveryDue = true;
        } else if (m_runRecord.holdsTasks() && !m_tracker.isRunning()) {
            // The list of the last save is back, and it is not the saved one.
            m_runRecord.keepTasks(m_state.tasks);
        }
        if (applied.window) {
            const bool maximised = *applied.window == FormStorage::WindowCommand::Maximised;
            emit windowStateApplied(maximised ? WindowState::Maximised : WindowState::Normal);
            // The first showing minimises at its end, once the tray is looked for.
            if (*applied.window == FormStorage::WindowCommand::NormalThenMinimise) {
                // Later showings have no finishing step, so the minimise is posted to run once
                // this showing has returned to the event loop.
                if (first)
                    m_minimiseDue = true;
                else
                    QTimer::singleShot(0, this, &Session::minimiseRequested);
            }
        }
        if (m_state.tictacChecked != tictacBefore)
            CheckBoxTictacClick();
        emit taskChanged();
        emit settingsChanged();
        for (const std::string &error : applied.errors)
            reportErrorLater(error);
        // Comes after ApplySettings() has filled the list and the language that this step reads.
        if (applied.restore)
            JvFormStorage1RestorePlacement();
    }
}

// Each flag is cleared before its work is done, so a second call, even one made while the first is
// under way, does nothing. tellRecovery() may be called whether or not a run was found, as it
// stays silent without one.
void Session::finishFirstShowing()
{
    if (std::exchange(m_recoveryDue, false)) {
        if (recoverRun())
            ShowTaskTotal();
        tellRecovery();
    }
    if (std::exchange(m_minimiseDue, false))
        QTimer::singleShot(0, this, &Session::minimiseRequested);
}

// The order is the same as in a stop: list first, then the save, then the log line. All failures
// are put off with reportErrorLater(), so the recovery runs through without waiting for an answer.
bool Session::recoverRun()
{
    if (m_settingsLoadError)
        return false;
    const RunRecovery::Outcome outcome =
        RunRecovery::recover(m_runRecord, m_state.tasks, m_services.localTime());
    for (const std::string &error : outcome.errors)
        reportErrorLater(error);
    if (!outcome.taken)
        return false;
    // A record moved from another system brings its list as that one wrote it.
    const CodePageConverter &codePage = m_services.codePage;
    // Has to come before saveSettings(), so that the file gets the lines in this system's code
    // page.
    const MovedTaskLines moved = MovedTaskLines::takeIn(m_state.tasks, codePage);
    if (const std::string text =
            moved.message("the record of a run \"" + FileStore::pathText(m_runRecord.path()) + "\"",
                          codePage.name());
        !text.empty())
        reportErrorLater(text);
    if (const FileStore::Error error = saveSettings())
        reportErrorLater(*error);
    std::optional<RunRecovery::Recovered> run = outcome.recovered;
    // A record may hold only a changed list, or a run that never reached its first second. Either
    // way the list is taken, but there is no run to log or to tell of.
    if (!run || run->runSeconds == 0)
        return true;
    // The run's name is a copy apart from the list, so it needs its own conversion. Where the code
    // page cannot hold it, the name stays as the record had it.
    if (const auto foreign = codePage.foreignReading(run->taskName)) {
        if (const std::optional<CodePageText> name = codePage.keep(foreign->utf8).text)
            run->taskName = *name;
    }
    // At its last tick, not now: a start the next morning logs it on the day it ran.
    if (const FileStore::Error error =
            m_log.append(run->taskName, run->runSeconds, run->total, run->ended))
        reportErrorLater(*error);
    m_recovered = run;
    return true;
}

// Both values go into one arg() call, which fills the places in a single pass. With two chained
// calls, a "%2" inside the first value would be taken for a place to fill.
void Session::tellRecovery()
{
    // In the language just applied.
    if (const auto &run = m_recovered)
        ShowBalloon(
            fromUtf8(m_messages.MsgRecoveredTitle),
            fromUtf8(run->folded ? m_messages.MsgRecoveredText : m_messages.MsgRecoveredLoggedText)
                .arg(QString::fromStdString(totalTimeText(run->runSeconds)),
                     toText(run->taskName)));
}

// Only the memory copy is filled here; the file is written when the session is destroyed.
void Session::FormClose()
{
    // A run still on is neither folded in nor logged.
    m_runRecord.endRun(m_state.tasks);
    if (JvFormStorage1.isActive())
        JvFormStorage1.StoreSettings(m_state);
}

// After a normal close FormClose() has already stored the state, and storedSinceApply() keeps it
// from being stored twice.
void Session::FormDestroy()
{
    if (JvFormStorage1.isActive() && !JvFormStorage1.storedSinceApply())
        JvFormStorage1.StoreSettings(m_state);
}

// With no language stored, the texts in use stay.
void Session::JvFormStorage1RestorePlacement()
{
    ShowTaskTotal();
    if (m_state.language)
        ApplyLanguage(languageCode(*m_state.language));
}

// Expects that no run is on, and does not check it. One reading of the clock serves both the crash
// record and m_runStarted, from which stopAt() later counts.
void Session::SBStartClick()
{
    m_tracker.start();
    m_runStarted = m_services.localTime();
    m_runRecord.begin(m_state.tasks, m_runStarted);
    m_tictac.start(FileStore::pathText(m_services.resourceDirectory / TicTacSound::FileName),
                   m_state.tictacChecked);
    // Both this and the signal's receivers read the run's state from the tracker, so they come
    // after m_tracker.start().
    switchTimers();
    emit runningChanged(true);
    emit elapsedChanged(m_tracker.elapsedSeconds());
}

// The inactivity check stands last because it can end the run, and the steps above it need the run
// still on.
void Session::JvTimer1Timer()
{
    if (!m_tracker.tick())
        return;
    // Goes ahead of the display and the checks, so the record already has this second if one of
    // them fails. The moment given here is the one a recovered run is logged as ended at.
    m_runRecord.tick(m_tracker.elapsedSeconds(), m_services.localTime());
    emit elapsedChanged(m_tracker.elapsedSeconds());
    const std::string taskName = m_services.codePage.toUtf8(m_tracker.currentTaskName());
    TrayIcon1.setHint(fromUtf8(taskName) + QStringLiteral(": ") +
                      QString::fromStdString(m_tracker.displayText()));

    // Both checks work from this one snapshot, so they judge the same second and the same task
    // name.
    const AttentionChecks::Inputs inputs{
        .running = m_tracker.isRunning(),
        .notificationChecked = m_state.notificationChecked,
        .notificationPeriod = double(m_state.notificationSeconds),
        .inactivityChecked = m_state.inactiveChecked,
        .inactivityTimeout = double(m_state.inactiveSeconds),
        .elapsedSeconds = m_tracker.elapsedSeconds(),
        .taskName = taskName,
        .displayText = m_tracker.displayText(),
    };
    if (const auto balloon = AttentionChecks::NotificationCheck(inputs, m_messages))
        ShowBalloon(*balloon);
    // May stop the run inside this tick.
    if (AttentionChecks::InactivityCheck(inputs, *m_services.idle))
        stopForInactivity();
}

// The window comes back before the stop, so that a failure in saving or logging is reported over a
// visible window. After such a failure the balloon is left out, as the user has already been told.
void Session::stopForInactivity()
{
    RestoreMainWindow();
    // The idle seconds stay in the run: Stop keeps the whole count.
    if (!SBStopClick())
        return;
    ShowBalloon(AttentionChecks::inactivityBalloon(m_messages));
    emit showAgainRequested();
}

bool Session::SBStopClick()
{
    return stopRun(m_tracker.elapsedSeconds(), m_services.localTime());
}

// Shared by Stop, which passes the whole count and the present moment, and by stopAt(), which
// passes a count and moment of its own. The result is true only when both the save and the log
// line succeeded.
bool Session::stopRun(std::int32_t countedSeconds, const LocalTime &ended)
{
    // Taken before stopAfter(), which can change the count; the two are compared below to see
    // whether the display has to be drawn again.
    const std::int32_t shown = m_tracker.elapsedSeconds();
    const Tracker::Fold fold = m_tracker.stopAfter(countedSeconds);
    // Must follow stopAfter(), since the controls depend on whether a run is on, and come before
    // any report, which can wait for the user while a timer left on would go on ticking.
    switchTimers();
    m_tictac.stop();
    // Whatever goes wrong below is shown over a window that already shows the stop.
    emit runningChanged(false);
    // A Stop at an earlier moment takes the seconds after it off the display.
    if (m_tracker.elapsedSeconds() != shown)
        emit elapsedChanged(m_tracker.elapsedSeconds());
    emit taskChanged();
    // A failed settings write does not cost the run its log line: the run is
    // already in the list, and in the crash record, and reaches the file with
    // the next successful save.
    const FileStore::Error saveError = saveSettings();
    if (saveError)
        reportError(*saveError);
    const bool logged = AppendLogLine(fold.taskName, fold.runSeconds, fold.newTotal, ended);
    return !saveError && logged;
}

void Session::JvLabelDisplayDblClick()
{
    if (m_tracker.isRunning())
        SBStopClick();
    else
        SBStartClick();
}

// The prompts are replaced before the stop, so that a failure in saving or logging does not wait
// for an answer. They are not put back afterwards.
void Session::EndWithoutAsking()
{
    m_prompts = &m_unattended;
    if (m_tracker.isRunning())
        SBStopClick();
}

// Takes the run's state from the tracker, so each change of that state has to be made before this
// call.
void Session::switchTimers()
{
    const RunControls c = controls();
    JvTimer1->setEnabled(c.tickTimerEnabled);
    m_stoppedReminder->setEnabled(c.reminderEnabled);
}

// For use only while no run is on: saved() lets the crash record go, and with it the record of a
// run. addTime() therefore has its own save for the time during a run.
FileStore::Error Session::saveSettings()
{
    JvFormStorage1.StoreSettings(m_state);
    FileStore::Error error = JvAppIniFileStorage1.write();
    // Before the log line: a crash between the two then costs the line, never
    // a second count of the run.
    if (error) {
        m_runRecord.keepTasks(m_state.tasks);
    } else {
        m_runRecord.saved();
        // Moved on only after a successful write, so that ComboBoxTaskChange() compares with what
        // the file really holds.
        m_savedSelection = m_state.tasks.selectedIndex();
    }
    return error;
}

bool Session::AppendLogLine(const CodePageText &taskText, std::int32_t runSeconds,
                            std::int32_t totalSeconds, const LocalTime &when)
{
    const FileStore::Error error = m_log.append(taskText, runSeconds, totalSeconds, when);
    if (error)
        reportError(*error);
    return !error;
}

void Session::ShowTaskTotal()
{
    m_tracker.showTaskTotal();
    emit taskChanged();
}

// The record is written only when it is needed. With selection 2 saved, picking 3 puts the list
// into the record; picking 2 again must still write, because the record now holds 3, and
// holdsTasks() sees to that.
void Session::ComboBoxTaskChange(int index)
{
    m_state.tasks.select(index);
    // Else a crash would bring back the saved selection.
    if (m_runRecord.holdsTasks() || m_state.tasks.selectedIndex() != m_savedSelection)
        m_runRecord.keepTasks(m_state.tasks);
    ShowTaskTotal();
}

// Leaves without a change when the question is cancelled, when the code page cannot hold the name,
// which taskNameOf() has then reported, or when the list refuses the name.
void Session::SBTaskAddClick()
{
    const std::optional<QString> typed = whileAsking([this] {
        return m_prompts->askText(fromUtf8(m_messages.MsgNewTaskCaption),
                                  fromUtf8(m_messages.MsgNewTaskPrompt));
    });
    if (!typed)
        return;
    const std::optional<CodePageText> name = taskNameOf(*typed);
    if (!name)
        return;
    // Duplicates are found ignoring letter case in every script, Cyrillic included.
    const CodePageConverter &codePage = m_services.codePage;
    const auto key = [&codePage](const CodePageText &line) {
        return foldCase(codePage.toUtf8(line));
    };
    if (!TaskListCommands::add(m_state.tasks, *name, key))
        return;
    m_runRecord.keepTasks(m_state.tasks);
    ShowTaskTotal();
}

// The record is written only after a confirmed and successful removal, while the total is shown
// again in either case.
void Session::SBTaskDeleteClick()
{
    if (m_state.tasks.selectedIndex() == TaskList::NoSelection)
        return;
    if (whileAsking([this] {
            return m_prompts->askYesNo(fromUtf8(m_messages.MsgDeleteText),
                                       fromUtf8(m_messages.MsgDeleteCaption));
        }) &&
        TaskListCommands::removeSelected(m_state.tasks))
        m_runRecord.keepTasks(m_state.tasks);
    ShowTaskTotal();
}

// resetSelected() gives the text for the log line, or nothing when there was nothing to reset. The
// line is logged with zero for both the run and the total.
void Session::SBTaskNullClick()
{
    if (m_state.tasks.selectedIndex() == TaskList::NoSelection)
        return;
    if (!whileAsking([this] {
            return m_prompts->askYesNo(fromUtf8(m_messages.MsgResetText),
                                       fromUtf8(m_messages.MsgResetCaption));
        }))
        return;
    const std::optional<CodePageText> logged = TaskListCommands::resetSelected(m_state.tasks);
    if (!logged)
        return;
    // Kept before it is logged: a crash between the two costs the log line,
    // never the Reset the log tells of.
    m_runRecord.keepTasks(m_state.tasks);
    ShowTaskTotal();
    AppendLogLine(*logged, 0, 0, m_services.localTime());
}

// The returned text is a refusal, with nothing changed. An empty result does not prove success: a
// name that the code page cannot hold and a failed save are reported to the user and also return
// nothing.
std::optional<QString> Session::addTime(const QString &task, std::int32_t seconds,
                                        std::int64_t when)
{
    // Nothing is written over settings that could not be read: the total would be lost.
    if (m_settingsLoadError)
        return QStringLiteral("no total can be saved, as the settings could not be read at "
                              "start: %1")
            .arg(fromUtf8(*m_settingsLoadError));
    const std::optional<CodePageText> name = taskNameOf(task);
    if (!name)
        return std::nullopt;
    // The first line whose name matches ignoring letter case, as Add looks.
    const CodePageConverter &codePage = m_services.codePage;
    const std::string key = foldCase(codePage.toUtf8(*name));
    const std::vector<CodePageText> &lines = m_state.tasks.lines();
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const CodePageText &line) {
        return foldCase(codePage.toUtf8(TaskEntry::fromLine(line).name)) == key;
    });
    if (found == lines.end())
        return QStringLiteral("there is no task %1 in the list").arg(task);
    const int index = int(found - lines.begin());
    if (m_tracker.isRunning() && index == m_state.tasks.selectedIndex())
        return QStringLiteral("a run on %1 is on; stop it first").arg(task);

    const TaskEntry entry = TaskEntry::fromLine(*found);
    const std::int64_t total = entry.total();
    // The sum is made in 64 bits and then limited. Taking 250 from 100 gives -150, raised to 0, so
    // -100 is applied. Taking 30 from -40 stays at -40, so 0 is applied. Adding 1000 to 2147483000
    // stops at 2147483647, so 647 is applied.
    std::int64_t newTotal = std::clamp<std::int64_t>(total + seconds, INT32_MIN, INT32_MAX);
    if (seconds < 0)
        newTotal = std::max(newTotal, std::min<std::int64_t>(total, 0));
    const auto applied = std::int32_t(newTotal - total);
    const CodePageText taskName = entry.name;
    m_state.tasks.replaceAt(index, TaskEntry::lineWithTotal(taskName, std::int32_t(newTotal)));
    ShowTaskTotal();

    // A run on another task goes on, and the crash record keeps it.
    FileStore::Error saveError;
    // saveSettings() would let the record of the run go here. savedDuringRun() instead tells the
    // record that the list is saved and gives it the run's count so far.
    if (m_tracker.isRunning()) {
        JvFormStorage1.StoreSettings(m_state);
        saveError = JvAppIniFileStorage1.write();
        if (!saveError)
            m_runRecord.savedDuringRun(m_tracker.elapsedSeconds(), m_services.localTime());
    } else {
        saveError = saveSettings();
    }
    // Unlike a stop, a failed save here leaves out the log line; the new total stays in the list
    // in memory.
    if (saveError) {
        reportError(*saveError);
        return std::nullopt;
    }
    // As a Reset's line ends in "    RESET".
    const CodePageText logged(taskName.bytes() + "    ADDED");
    AppendLogLine(logged, applied, std::int32_t(newTotal), m_services.localTimeAt(when));
    return std::nullopt;
}

// Accepts the very second of the start, which counts 0 seconds, and the present second. The
// refusals come before the tracker is touched, so a refused call leaves the run going.
std::optional<QString> Session::stopAt(std::int64_t when)
{
    if (!m_tracker.isRunning())
        return QStringLiteral("no run is on");
    const std::int64_t started = m_runStarted.secondsSinceEpoch;
    if (when < started)
        return QStringLiteral("the run started later, at %1:%2:%3")
            .arg(m_runStarted.hour, 2, 10, QLatin1Char('0'))
            .arg(m_runStarted.minute, 2, 10, QLatin1Char('0'))
            .arg(m_runStarted.second, 2, 10, QLatin1Char('0'));
    if (when > m_services.localTime().secondsSinceEpoch)
        return QStringLiteral("that moment is still to come");
    // With a start at 1000 and a stop at 1090, 90 seconds are counted. The limit is applied in 64
    // bits, before the cast, so a longer span cannot wrap round to a negative count.
    const auto counted = std::int32_t(std::min<std::int64_t>(when - started, INT32_MAX));
    stopRun(counted, m_services.localTimeAt(when));
    return std::nullopt;
}

// An unchanged value ends here, so a window that sets its boxes on settingsChanged() and thereby
// calls back does not start a loop.
void Session::setChecked(CheckBox box, bool checked)
{
    if (m_state.checked(box) == checked)
        return;
    m_state.checked(box) = checked;
    if (box == CheckBox::Tictac)
        CheckBoxTictacClick();
    emit settingsChanged();
}

// The value is compared as take() gives it, in whole seconds, so an edit that comes to the seconds
// already stored sends no signal.
void Session::setSpinValue(Spin spin, double value)
{
    const int seconds = StoredState::SpinSeconds.take(value);
    if (m_state.seconds(spin) == seconds)
        return;
    m_state.seconds(spin) = seconds;
    emit settingsChanged();
}

void Session::CheckBoxTictacClick()
{
    m_tictac.boxClicked(m_tracker.isRunning(), m_state.tictacChecked);
}

void Session::LanguageClick(Language language)
{
    ApplyLanguage(languageCode(language));
    m_state.language = language;
    emit settingsChanged();
}

// Both tables are looked up before either is used, so the window's captions and the messages do
// not end up in different languages when one of them is missing.
void Session::ApplyLanguage(std::string_view code)
{
    const LanguageTable *table = m_languages.forCode(code);
    const std::optional<MessageTable> messages = MessageTable::forCode(code);
    if (!table || !messages)
        return;
    emit languageChanged(*table);
    m_messages = *messages;
}

void Session::JvTimerInactineTimer()
{
    ShowBalloon(fromUtf8(m_messages.MsgStoppedTitle), fromUtf8(m_messages.MsgStoppedText));
}

void Session::TrayIcon1Click()
{
    RestoreMainWindow();
}

void Session::TrayIcon1BalloonClick()
{
    RestoreMainWindow();
}

void Session::bringWindowBack()
{
    RestoreMainWindow();
}

void Session::RestoreMainWindow()
{
    // Showing the window while the storage is active would put the last saved
    // state back; a window brought back keeps the state it has.
    JvFormStorage1.setActive(false);
    // The window has to be shown before this signal returns, as a direct connection does. With a
    // queued one, the storage would be active again by the time of the showing and would apply the
    // saved state.
    emit bringBackRequested();
    JvFormStorage1.setActive(true);
}

void Session::ShowBalloon(const QString &title, const QString &text)
{
    TrayIcon1.showBalloon(title, text);
}

void Session::ShowBalloon(const AttentionChecks::Balloon &balloon)
{
    ShowBalloon(fromUtf8(balloon.title), fromUtf8(balloon.text));
}

// Keeps the order of the list, so a position here is the index that ComboBoxTaskChange() takes.
QStringList Session::taskTexts() const
{
    QStringList texts;
    texts.reserve(m_state.tasks.size());
    for (const CodePageText &line : m_state.tasks.lines())
        texts << toText(line);
    return texts;
}

// The text is captured by value because the caller has returned when the timer fires. Giving this
// as the context drops the report if the session is destroyed first.
void Session::reportErrorLater(const QString &text)
{
    QTimer::singleShot(0, this, [this, text] { reportError(text); });
}

void Session::reportErrorLater(const std::string &error)
{
    reportErrorLater(fromUtf8(error));
}

void Session::reportError(const std::string &error)
{
    reportError(fromUtf8(error));
}

// The signal goes out before the prompt, which may wait for the user. m_prompts is read at the
// time of the report, so one put off before EndWithoutAsking() and shown after it goes to the
// unattended prompts.
void Session::reportError(const QString &text)
{
    emit errorReported(text);
    whileAsking([this, &text] { m_prompts->reportError(text); });
}

QString Session::toText(const CodePageText &text) const
{
    return QString::fromStdString(m_services.codePage.toUtf8(text));
}

// Tells the user itself when the name cannot be kept, so callers only have to stop. The characters
// that do not fit are listed with spaces between them, followed by the code page's name.
std::optional<CodePageText> Session::taskNameOf(const QString &text)
{
    const CodePageConverter::Kept kept = m_services.codePage.keep(text.toStdString());
    if (!kept.text) {
        QStringList characters;
        for (const std::string &character : kept.notHeld)
            characters << fromUtf8(character);
        reportError(
            fromUtf8(m_messages.MsgNotKeptText)
                .arg(characters.join(QLatin1Char(' ')), fromUtf8(m_services.codePage.name())));
    }
    return kept.text;
}
