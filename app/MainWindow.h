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
#include "RunSteps.h"
#include "SettingsFile.h"
#include "StoredControls.h"
#include "TicTacSound.h"
#include "Tracker.h"
#include "UnattendedPrompts.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

class DisplayLabel;
class IdleSource;
class LinkLabel;
class NotificationArea;
class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QAction;
class QMenu;
class SpeedButton;
class SpinEdit;
class TickTimer;
class WavePlayer;

// The program's one window. It holds every control and the handlers of the
// tracker; the tracking itself lives in the core, and the window mirrors it.
class MainWindow : public QWidget, private RunSteps, private StoredControls, private AttentionView
{
    Q_OBJECT

public:
    // What the window needs from outside; tests give their own.
    struct Services
    {
        // Where "timer.wav" lies.
        QString programDirectory;
        Prompts *prompts = nullptr;
        std::function<void(const QUrl &)> openUrl;
        // The icon in the notification area, added while the window is created.
        NotificationArea *tray = nullptr;
        // The user's idle time, for the inactivity stop.
        IdleSource *idle = nullptr;
        // Plays the tic-tac while a run is on.
        WavePlayer *player = nullptr;
        // Where "hourwick.ini" and "log.txt" are kept.
        QString dataDirectory;
    };

    explicit MainWindow(Services services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Puts a language's captions and hints into the controls and its texts into
    // the message table: "en", "uk" or "ru"; any other code changes nothing.
    void ApplyLanguage(std::string_view code);

    // Brings the window and its taskbar entry back, in front, keeping the
    // state it has in memory.
    void RestoreMainWindow();
    // A balloon from the notification-area icon.
    void ShowBalloon(const QString &title, const QString &text);

    // Places the window, frame and all, in the middle of its screen's work area.
    void centreOnScreen();

    // The end that the desktop session or a signal asks for: a run still on
    // is stopped as Stop stops it, then the window closes. Nothing waits for
    // an answer from here on; failures go to the standard error.
    void endWithoutAsking();

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Handlers, named after their control and event.
    void FormCreate();
    void SBStartClick();
    void SBStopClick();
    void JvTimer1Timer();
    void JvLabelDisplayDblClick();
    void SBHideClick();
    void JvStaticText1Click();
    void ComboBoxTaskChange();
    void SBTaskAddClick();
    void SBTaskDeleteClick();
    void SBTaskNullClick();
    void StaticTextLogFileClick();
    void LangEnClick();
    void LangUkClick();
    void LangRuClick();
    void JvFormStorage1RestorePlacement();
    void TrayIcon1Click();
    void CheckBoxTictacClick();
    void JvTimerInactineTimer();
    void TrayIcon1BalloonClick();
    void InitLanguageTables();
    void minimiseApplication();
    void reportErrorLater(const QString &text);
    void tellRecovery();

    void ShowTaskTotal();
    // Adds one line to the log; a failure is reported to the user.
    bool AppendLogLine(const std::string &taskText, std::int32_t runSeconds,
                       std::int32_t totalSeconds);

    void createControls();
    int px(int designPixels) const;
    void place(QWidget *control, int left, int top, int width, int height);
    QFont verdana(int pixelHeight) const;
    void mirrorTracker();
    QString toText(const std::string &codePageText) const;
    std::string toCodePage(const QString &text) const;
    std::filesystem::path programFile(std::string_view name) const;
    std::filesystem::path dataFile(std::string_view name) const;
    static QString fromUtf8(const std::string &utf8) { return QString::fromStdString(utf8); }

    // The tracker's steps.
    void startSound() override;
    void setTickTimerEnabled(bool enabled) override;
    void setReminderEnabled(bool enabled) override;
    void setTrayHint(const std::string &hint) override;
    void notificationCheck() override;
    void inactivityCheck() override;
    void stopSound() override;
    // Stop's save: the controls into the memory copy, the copy to the file.
    bool saveSettings() override;
    bool appendLogLine(const std::string &taskText, std::int32_t runSeconds,
                       std::int32_t totalSeconds) override;

    // The window as the settings storage sees it.
    bool isChecked(CheckBox box) const override;
    void setChecked(CheckBox box, bool checked) override;
    std::vector<std::string> taskLines() const override;
    void setTaskLines(std::vector<std::string> lines) override;
    int taskIndex() const override;
    void setTaskIndex(int index) override;
    int spinValue(Spin spin) const override;
    void setSpinValue(Spin spin, double value) override;
    bool isLanguageChecked(Language language) const override;
    void setLanguageChecked(Language language, bool checked) override;
    StoredControls::WindowState storedWindowState() const override;
    void applyWindowState(StoredControls::WindowState state) override;
    void postMinimise() override;
    void restorePlacement() override;
    void reportError(const std::string &text) override;
    // The window as the attention checks see it.
    bool notificationChecked() const override;
    double notificationPeriod() const override;
    bool inactivityChecked() const override;
    double inactivityTimeout() const override;
    bool isRunning() const override;
    std::int32_t elapsedSeconds() const override;
    std::string taskName() const override;
    std::string displayText() const override;
    const MessageTable &messages() const override;
    void showBalloon(const std::string &title, const std::string &text) override;
    void restoreMainWindow() override;
    bool stop() override;
    bool isWindowShowing() const override;
    void showWindowAgain() override;

    QCheckBox *checkBox(CheckBox box) const;
    SpinEdit *spinEdit(Spin spin) const;
    QAction *languageItem(Language language) const;

    Services m_services;
    UnattendedPrompts m_unattended;
    CodePageConverter m_codePage;
    Tracker m_tracker;
    ActivityLog m_log;
    LanguageTables m_languages;
    MessageTable m_messages;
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
    // Minimised into the notification area: the window is hidden, but the
    // program counts as minimised.
    bool m_minimisedToTray = false;
    double m_scale = 1.0;
    std::vector<std::string> m_shownLines;

    DisplayLabel *JvLabelDisplay = nullptr;
    SpeedButton *SBStart = nullptr;
    SpeedButton *SBStop = nullptr;
    SpeedButton *SBHide = nullptr;
    SpeedButton *SBTaskAdd = nullptr;
    SpeedButton *SBTaskDelete = nullptr;
    SpeedButton *SBTaskNull = nullptr;
    QLabel *LabelTime = nullptr;
    QLabel *LabelTimeHeader = nullptr;
    QComboBox *ComboBoxTask = nullptr;
    LinkLabel *JvStaticText1 = nullptr;
    QCheckBox *CheckBoxTictac = nullptr;
    QCheckBox *CheckBInactive = nullptr;
    QCheckBox *CheckBNotification = nullptr;
    SpinEdit *SpinEditInactive = nullptr;
    SpinEdit *SpinEditNotification = nullptr;
    LinkLabel *StaticTextLogFile = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *LangEn = nullptr;
    QAction *LangUk = nullptr;
    QAction *LangRu = nullptr;
    TickTimer *JvTimer1 = nullptr;
    TickTimer *JvTimerInactine = nullptr;
    NotificationArea *TrayIcon1 = nullptr;
};
