#pragma once

#include "Session.h"
#include "SessionView.h"
#include "UnattendedPrompts.h"

#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

struct ControlRow;
class DisplayLabel;
class IdleSource;
class LanguageMenu;
class LinkLabel;
class NotificationArea;
class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class SpeedButton;
class SpinEdit;
class WavePlayer;

// The program's one window: it builds the controls, forwards the user's
// gestures to the session and draws the session's state.
class MainWindow : public QWidget, private SessionView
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
    void SBHideClick();
    void JvStaticText1Click();
    void StaticTextLogFileClick();

    void createControls();
    QWidget *createControl(const ControlRow &row);
    // The captions and hints of the table's controls.
    void setTexts(const LanguageTable &table);
    int px(int designPixels) const;
    void place(QWidget *control, int left, int top, int width, int height);
    QFont verdana(int pixelHeight) const;
    // Draws what the session holds: the run's controls and colours, the list,
    // the two clock texts and the checked language.
    void drawState();
    // The captions and hints of a language.
    void drawLanguage(const LanguageTable &table);

    // The window as the session sees it.
    int spinValue(Spin spin) const override;
    void setSpinValue(Spin spin, double value) override;
    WindowState shownState() const override;
    void applyShownState(WindowState state) override;
    void minimise() override;
    void bringBack() override;
    bool isShowing() const override;
    void showAgain() override;
    std::optional<QString> askText(const QString &caption, const QString &prompt) override;
    bool askYesNo(const QString &text, const QString &caption) override;
    void reportError(const QString &text) override;

    // The check boxes the session holds the state of.
    std::array<std::pair<Session::CheckBox, QCheckBox *>, 3> checkBoxes() const;
    SpinEdit *spinEdit(Spin spin) const;

    Services m_services;
    UnattendedPrompts m_unattended;
    Session m_session;
    // Minimised into the notification area: the window is hidden, but the
    // program counts as minimised.
    bool m_minimisedToTray = false;
    double m_scale = 1.0;
    std::vector<CodePageText> m_shownLines;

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
    LanguageMenu *PopupMenu1 = nullptr;
};
