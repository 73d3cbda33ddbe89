#pragma once

#include "ActivityLog.h"
#include "AttentionChecks.h"
#include "AttentionView.h"
#include "CodePageConverter.h"
#include "FormStorage.h"
#include "LanguageTables.h"
#include "MessageTable.h"
#include "RunRecord.h"
#include "RunRecovery.h"
#include "RunControls.h"
#include "SettingsFile.h"
#include "StoredControls.h"
#include "TicTacSound.h"
#include "Tracker.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class IdleSource;
class NotificationArea;
class SessionView;
class TickTimer;
class WavePlayer;

// The program's behaviour: the run, the task list commands, the attention
// checks, the log and the settings, each sequence written down once, in its
// order. The window forwards the user's gestures to the handlers below and
// draws the state it reads here whenever stateChanged() comes.
class Session : public QObject, private StoredControls, private AttentionView
{
    Q_OBJECT

public:
    using CheckBox = StoredControls::CheckBox;
    using Language = StoredControls::Language;

    struct Services
    {
        // Where "timer.wav" lies.
        std::filesystem::path programDirectory;
        // Where "hourwick.ini" and "log.txt" are kept.
        std::filesystem::path dataDirectory;
        // The icon in the notification area, there from now to the end.
        NotificationArea *tray = nullptr;
        // The user's idle time, for the inactivity stop.
        IdleSource *idle = nullptr;
        // Plays the tic-tac while a run is on.
        WavePlayer *player = nullptr;
    };

    // Adds the icon, reads the settings (applied at the first showing) and
    // starts the stopped reminder.
    Session(Services services, SessionView &view, QObject *parent = nullptr);
    ~Session() override;

    // The window's creation, once its controls exist.
    void FormCreate();
    // Every showing of the window that is not a return from the minimised state.
    void FormShow();
    // The window's close: the settings go into the memory copy.
    void FormClose();
    // The window's end: the settings are stored once more and written. Returns
    // the error to report when writing failed.
    std::optional<QString> FormDestroy();

    void SBStartClick();
    // False when saving the settings or the log line failed (already reported).
    bool SBStopClick();
    void JvTimer1Timer();
    void JvLabelDisplayDblClick();
    // The user picked another line of the list.
    void ComboBoxTaskChange(int index);
    void SBTaskAddClick();
    void SBTaskDeleteClick();
    void SBTaskNullClick();
    // A language item of the display's menu.
    void LanguageClick(Language language);
    void JvTimerInactineTimer();
    void TrayIcon1Click();
    void TrayIcon1BalloonClick();

    // Puts a language's texts into use: "en", "uk" or "ru"; any other code
    // changes nothing.
    void ApplyLanguage(std::string_view code);
    // Brings the window back, in front, keeping the state it has in memory.
    void RestoreMainWindow();
    void ShowBalloon(const QString &title, const QString &text);

    // The three check boxes, as the user and the settings tick them.
    // Changing the tic-tac box raises its click event.
    bool isChecked(CheckBox box) const override;
    void setChecked(CheckBox box, bool checked) override;

    // What the window draws.
    RunControls controls() const { return runControls(m_tracker.isRunning()); }
    const Tracker &tracker() const { return m_tracker; }
    // The task lines as the user reads them.
    QStringList taskTexts() const;
    QString taskText(std::size_t line) const { return toText(m_tracker.tasks().lines()[line]); }
    std::optional<Language> checkedLanguage() const { return m_checkedLanguage; }
    const std::filesystem::path &logFile() const { return m_log.path(); }

signals:
    // Something the window draws has changed.
    void stateChanged();
    // The captions and hints of another language are in use.
    void languageChanged(const LanguageTable &table);

private:
    void CheckBoxTictacClick();
    void JvFormStorage1RestorePlacement();
    void ShowTaskTotal();
    // Adds one line to the log; a failure is reported to the user.
    bool AppendLogLine(const CodePageText &taskText, std::int32_t runSeconds,
                       std::int32_t totalSeconds);
    // Stop's save: the controls into the memory copy, the copy to the file.
    bool saveSettings();
    // The two timers as the table of states has them.
    void switchTimers();
    void reportErrorLater(const QString &text);
    // The balloon and the reports of what the start kept of a run that a
    // crash had cut short.
    void tellRecovery();
    QString toText(const CodePageText &text) const;
    std::filesystem::path programFile(std::string_view name) const;
    std::filesystem::path dataFile(std::string_view name) const;

    // What the settings storage stores and applies.
    std::vector<CodePageText> taskLines() const override;
    void setTaskLines(std::vector<CodePageText> lines) override;
    int taskIndex() const override;
    void setTaskIndex(int index) override;
    int spinValue(Spin spin) const override;
    void setSpinValue(Spin spin, double value) override;
    bool isLanguageChecked(Language language) const override;
    void setLanguageChecked(Language language, bool checked) override;
    WindowState storedWindowState() const override;
    void applyWindowState(WindowState state) override;
    void postMinimise() override;
    void restorePlacement() override;
    void reportError(const std::string &text) override;
    // What the attention checks read and do.
    bool notificationChecked() const override;
    double notificationPeriod() const override;
    bool inactivityChecked() const override;
    double inactivityTimeout() const override;
    bool isRunning() const override;
    std::int32_t elapsedSeconds() const override;
    std::string taskName() const override;
    std::string displayText() const override;
    const MessageTable &messages() const override;
    void balloon(const std::string &title, const std::string &text) override;
    void bringWindowBack() override;
    bool stopRun() override;
    bool isWindowShowing() const override;
    void showWindowAgain() override;

    Services m_services;
    SessionView &m_view;
    CodePageConverter m_codePage;
    Tracker m_tracker;
    ActivityLog m_log;
    LanguageTables m_languages;
    MessageTable m_messages;
    std::optional<Language> m_checkedLanguage = Language::En;
    bool m_inactiveChecked = false;
    bool m_tictacChecked = true;
    bool m_notificationChecked = false;
    SettingsFile JvAppIniFileStorage1;
    FormStorage JvFormStorage1;
    FileStore::Error m_settingsLoadError;
    // The run on now, kept up to date for a crash; and what the start kept
    // of a run that a crash had cut short.
    RunRecord m_runRecord;
    RunRecovery::Outcome m_recovery;
    AttentionChecks m_attention;
    TicTacSound JvWavePlayer1;
    bool m_shownBefore = false;
    TickTimer *JvTimer1 = nullptr;
    TickTimer *JvTimerInactine = nullptr;
    NotificationArea *TrayIcon1 = nullptr;
};
