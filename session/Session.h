#pragma once

#include "ActivityLog.h"
#include "FormStorage.h"
#include "LanguageTables.h"
#include "MessageTable.h"
#include "RunControls.h"
#include "RunRecord.h"
#include "RunRecovery.h"
#include "Services.h"
#include "SettingsFile.h"
#include "StoredState.h"
#include "TicTacSound.h"
#include "Tracker.h"
#include "UnattendedPrompts.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace AttentionChecks {
struct Balloon;
}

// The program's behaviour: the run, the task list commands, the attention
// checks, the log and the settings, each sequence written down once, in its
// order. It owns the stored state; the window forwards the user's gestures to
// the handlers below, draws each part of what it reads here when that part's
// signal comes, and carries out the window's part when asked by the signals.
class Session : public QObject
{
    Q_OBJECT

public:
    using CheckBox = StoredState::CheckBox;
    using Spin = StoredState::Spin;
    using WindowState = StoredState::WindowState;

    // The run's tick, and the stopped reminder's period.
    static constexpr std::chrono::milliseconds TickPeriod{1000};
    static constexpr std::chrono::milliseconds StoppedReminderPeriod{600000};

    // Adds the icon, reads the settings (applied at the first showing, which
    // also takes a run that a crash cut short) and starts the stopped reminder.
    explicit Session(Services services, QObject *parent = nullptr);
    // Writes the settings file, as the storage's back end does when it goes;
    // a failure is reported.
    ~Session() override;

    // The window's creation, once its controls exist.
    void FormCreate();
    // Every showing of the window that is not a return from the minimised state.
    void FormShow();
    // The end of the first showing, a turn of the event loop after it, so
    // that the window is on the screen first and the tray looked for: takes
    // a run that a crash cut short into the list and tells of it, then
    // minimises when the stored state is minimised. Once; nothing when
    // neither is due.
    void finishFirstShowing();
    // The window's close: the settings go into the memory copy.
    void FormClose();
    // The window's end: the settings are stored once more if still due.
    void FormDestroy();

    void SBStartClick();
    // False when saving the settings or the log line failed (already reported).
    bool SBStopClick();
    void JvLabelDisplayDblClick();
    // The user picked another line of the list.
    void ComboBoxTaskChange(int index);
    void SBTaskAddClick();
    void SBTaskDeleteClick();
    void SBTaskNullClick();
    // A language item of the display's menu.
    void LanguageClick(Language language);
    // The end that the desktop session or a signal asks for: from now on
    // nothing waits for an answer, failures go to the standard error, and a
    // run still on is stopped as Stop stops it.
    void EndWithoutAsking();
    // The Show command of the program's other copies: the window comes back
    // as a click on the tray icon brings it.
    void bringWindowBack();
    // Adds seconds (takes them back when negative) to the total of the first
    // task whose name is the given one ignoring letter case, as if a run of
    // that length had ended at when (seconds since the epoch): the total is
    // saved and logged, the log line ending in "    ADDED". No total goes
    // below zero, or below what it was when that was less, nor leaves the
    // 32-bit range: the line logs what was applied. Why it was refused (no
    // such task, a run on it, settings that could not be read), or nothing;
    // a failure is reported.
    std::optional<QString> addTime(const QString &task, std::int32_t seconds, std::int64_t when);
    // Stop as if pressed at when: the run's seconds after it are not counted
    // and the log line carries it. Refused when no run is on, or when is
    // before the run's start or later than now.
    std::optional<QString> stopAt(std::int64_t when);

    // The check boxes as the user ticks them; the tic-tac box's click event
    // follows every change, by the user or by the settings.
    void setChecked(CheckBox box, bool checked);
    // A spin edit's value, kept within StoredState::SpinSeconds.
    void setSpinValue(Spin spin, double value);
    // The window's state on the screen, as the window reports it.
    void setWindowState(WindowState state) { m_state.windowState = state; }

    // What the window draws: the boxes, the spin values and the checked
    // language among them.
    const StoredState &state() const { return m_state; }
    RunControls controls() const { return runControls(m_tracker.isRunning()); }
    const Tracker &tracker() const { return m_tracker; }
    // The task lines as the user reads them.
    QStringList taskTexts() const;
    QString taskText(std::size_t line) const { return toText(m_state.tasks.lines()[line]); }
    const std::filesystem::path &logFile() const { return m_log.path(); }
    // The window's texts in each language.
    const LanguageTables &languages() const { return m_languages; }
    // The selected task's name as the user reads it.
    QString currentTaskName() const { return toText(m_tracker.currentTaskName()); }
    // True while a question or an error report is open over the window.
    bool isAsking() const { return m_openQuestions > 0; }

signals:
    // The display's count: a tick, Start, the window's creation.
    void elapsedChanged(std::int32_t seconds);
    // A run started or stopped, and with it the run's controls and colours.
    void runningChanged(bool running);
    // The task list, its selection or the total shown changed, and with them
    // perhaps the task's name.
    void taskChanged();
    // The boxes, the spin values or the checked language.
    void settingsChanged();
    // The captions and hints of another language are in use.
    void languageChanged(const LanguageTable &table);
    // An error is being reported to the user, with this text.
    void errorReported(const QString &text);

    // The window's part. Brought back: out of the minimised state, shown and
    // in front.
    void bringBackRequested();
    // Shown once more where it is not showing, without the care of a bringing back.
    void showAgainRequested();
    // The stored state set normal or maximised; a minimise follows as minimiseRequested().
    void windowStateApplied(WindowState state);
    void minimiseRequested();

private:
    void JvTimer1Timer();
    void CheckBoxTictacClick();
    void JvFormStorage1RestorePlacement();
    void JvTimerInactineTimer();
    void TrayIcon1Click();
    void TrayIcon1BalloonClick();
    // Puts a language's texts into use: "en", "uk" or "ru"; any other code
    // changes nothing.
    void ApplyLanguage(std::string_view code);
    // Brings the window back, in front, keeping the state it has in memory.
    void RestoreMainWindow();
    void ShowBalloon(const QString &title, const QString &text);
    void ShowBalloon(const AttentionChecks::Balloon &balloon);
    void ShowTaskTotal();
    // The inactivity stop, once the check found the user away.
    void stopForInactivity();
    // Adds one line to the log; a failure is reported to the user.
    bool AppendLogLine(const CodePageText &taskText, std::int32_t runSeconds,
                       std::int32_t totalSeconds, const LocalTime &when);
    // Stop with the run's first seconds counted, logged as ended at ended.
    bool stopRun(std::int32_t countedSeconds, const LocalTime &ended);
    // Stop's save: the state into the memory copy, the copy to the file. The
    // crash record goes once all it held is saved, and keeps the list when
    // the list is not. The error is the caller's to report.
    FileStore::Error saveSettings();
    // Takes what the record of a program that did not end as it should holds
    // into the list just applied: saved, and the run logged, as Stop does.
    // True when it took a record.
    bool recoverRun();
    // The two timers as the table of states has them.
    void switchTimers();
    // Reported once the showing under way is done.
    void reportErrorLater(const QString &text);
    void reportError(const QString &text);
    // The same of an error as the lower layers tell it, in UTF-8.
    void reportErrorLater(const std::string &error);
    void reportError(const std::string &error);
    // Asks through the prompts; isAsking() holds meanwhile.
    template <typename Question> auto whileAsking(Question question);
    // The balloon and the reports of what the start kept of a run that a
    // crash had cut short.
    void tellRecovery();
    QString toText(const CodePageText &text) const;
    // A task name as it comes from the user or from outside, as a line keeps
    // it in the code page; nothing, and the user is told which characters
    // the code page cannot hold, when it cannot hold them all.
    std::optional<CodePageText> taskNameOf(const QString &text);

    Services m_services;
    Prompts *m_prompts;
    UnattendedPrompts m_unattended;
    StoredState m_state;
    Tracker m_tracker{m_state.tasks};
    ActivityLog m_log;
    const LanguageTables m_languages = LanguageTables::build();
    MessageTable m_messages;
    SettingsFile JvAppIniFileStorage1;
    FormStorage JvFormStorage1;
    FileStore::Error m_settingsLoadError;
    // The run on now and the list as the user left it, kept up to date for a
    // crash; and the run that the start took from such a record.
    RunRecord m_runRecord;
    std::optional<RunRecovery::Recovered> m_recovered;
    // The first showing applied the settings and left the record to its end.
    bool m_recoveryDue = false;
    bool m_minimiseDue = false;
    // The selection a start would find in the settings file.
    int m_savedSelection = TaskList::NoSelection;
    // When the run that is on, or the last one, started.
    LocalTime m_runStarted;
    TicTacSound m_tictac;
    bool m_shownBefore = false;
    int m_openQuestions = 0;
    std::unique_ptr<PeriodicTimer> JvTimer1;
    std::unique_ptr<PeriodicTimer> m_stoppedReminder;
    NotificationArea &TrayIcon1;
};
