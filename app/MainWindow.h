#pragma once

#include "Session.h"

#include <QUrl>
#include <QWidget>

#include <functional>

#include <span>
#include <variant>
#include <vector>

class DisplayLabel;
class LanguageMenu;
class LinkLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class SpeedButton;
class SpinEdit;

// The program's one window: it builds the controls, forwards the user's
// gestures to the session it is given and draws the session's state.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // One control of the window as it is designed: the member that holds it
    // (whose type is the control's kind; none for the spacers, which only band
    // the window), its object name, its place at 96 dpi, its font and the
    // language-table keys of its caption and hint.
    struct ControlRow
    {
        using Member = std::variant<std::monostate, DisplayLabel * MainWindow::*,
                                    SpeedButton * MainWindow::*, QLabel * MainWindow::*,
                                    QComboBox * MainWindow::*, LinkLabel * MainWindow::*,
                                    QCheckBox * MainWindow::*, SpinEdit * MainWindow::*>;
        Member member;
        const char *name;
        int left, top, width, height;
        // The pixel height of its Verdana; 0 keeps the window's.
        int fontPixels;
        // Keys into the language tables; nullptr where no language changes the text.
        const char *captionKey;
        const char *hintKey;
    };
    // The window is built from these rows, in their order (later rows lie
    // above earlier ones), and a language switch sets the texts by their keys.
    static std::span<const ControlRow> controlRows();
    // The window's font families, the first one the system has taken.
    static inline const QStringList FontFamilies{
        QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma")};

    // The services give the tray's availability; openUrl opens a web address
    // or a file with the desktop's program for it.
    MainWindow(Session &session, const Services &services,
               std::function<void(const QUrl &)> openUrl, QWidget *parent = nullptr);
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
    static QStringList presentFontFamilies();
    QFont verdana(int pixelHeight) const;
    // Each draws its part of what the session holds, when the session says
    // that part changed: the display's count; the run's controls and
    // colours; the list, its selection and the task's total; the boxes, the
    // spin values and the checked language.
    void drawElapsed();
    void drawRunning();
    void drawTasks();
    void drawSettings();
    // The captions and hints of a language.
    void drawLanguage(const LanguageTable &table);

    // The window's part of the session's sequences.
    void bringBack();
    void showAgain();
    void applyShownState(Session::WindowState state);
    // The minimise a stored state asks for.
    void minimise();
    // Tells the session the state the window is in now.
    void reportShownState();
    Session::WindowState shownState() const;

    // The check boxes and spin edits the session holds the values of.
    std::array<std::pair<Session::CheckBox, QCheckBox *>, 3> checkBoxes() const;
    std::array<std::pair<Session::Spin, SpinEdit *>, 2> spinEdits() const;

    Session &m_session;
    const Services &m_services;
    std::function<void(const QUrl &)> m_openUrl;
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
