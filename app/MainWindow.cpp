#include "MainWindow.h"

#include "CaseFold.h"
#include "ComboRowHeight.h"
#include "DisplayLabel.h"
#include "LinkLabel.h"
#include "NotificationArea.h"
#include "ProgramIdentity.h"
#include "Prompts.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "TaskListCommands.h"
#include "TickTimer.h"
#include "TimeSeparator.h"
#include "WindowPlacement.h"
#include "TimeFormat.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// The core keeps colours as 0x00BBGGRR.
QColor colorFromBgr(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

LocalTime localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

void setBackground(QWidget *control, std::uint32_t bgr)
{
    QPalette p = control->palette();
    const QColor color = colorFromBgr(bgr);
    if (p.color(control->backgroundRole()) == color)
        return;
    p.setColor(control->backgroundRole(), color);
    control->setPalette(p);
}

} // namespace

MainWindow::MainWindow(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_codePage(CodePageConverter::system()),
      m_tracker(*this), m_log(dataFile(ActivityLog::FileName), m_codePage, userTimeSeparator()),
      JvAppIniFileStorage1(dataFile(SettingsFile::FileName)),
      JvFormStorage1(JvAppIniFileStorage1), m_runRecord(dataFile(RunRecord::FileName)),
      m_attention(*this, *m_services.idle),
      JvWavePlayer1(*m_services.player)
{
    setObjectName(QStringLiteral("Form1"));
    m_scale = logicalDpiY() / 96.0;
    createControls();

    JvTimer1 = new TickTimer(1000ms, this);
    JvTimer1->setObjectName(QStringLiteral("JvTimer1"));
    connect(JvTimer1, &TickTimer::timeout, this, &MainWindow::JvTimer1Timer);
    TrayIcon1 = m_services.tray;
    TrayIcon1->show();
    connect(TrayIcon1, &NotificationArea::clicked, this, &MainWindow::TrayIcon1Click);
    connect(TrayIcon1, &NotificationArea::balloonClicked, this, &MainWindow::TrayIcon1BalloonClick);

    // The settings are read now and applied at the first showing.
    m_settingsLoadError = JvAppIniFileStorage1.load();
    // A run that a crash cut short is kept before anything is shown.
    if (!m_settingsLoadError)
        m_recovery = RunRecovery::recover(m_runRecord, JvAppIniFileStorage1, m_log, localNow());

    JvTimerInactine = new TickTimer(600000ms, this);
    JvTimerInactine->setObjectName(QStringLiteral("JvTimerInactine"));
    connect(JvTimerInactine, &TickTimer::timeout, this, &MainWindow::JvTimerInactineTimer);
    JvTimerInactine->setEnabled(true);

    FormCreate();
}

MainWindow::~MainWindow()
{
    if (JvFormStorage1.isActive() && !JvFormStorage1.storedSinceApply())
        JvFormStorage1.storeSettings(*this);
    if (const FileStore::Error error = JvAppIniFileStorage1.write())
        m_services.prompts->reportError(nullptr, QString::fromStdString(*error));
    TrayIcon1->hide();
}

int MainWindow::px(int designPixels) const
{
    return static_cast<int>(std::lround(designPixels * m_scale));
}

void MainWindow::place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(px(left), px(top), px(width), px(height));
}

QFont MainWindow::verdana(int pixelHeight) const
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(px(pixelHeight));
    return font;
}

void MainWindow::createControls()
{
    setWindowTitle(ProgramIdentity::title());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(334), px(293));
    setFont(verdana(11));

    // The spacers of the design draw nothing; they only band the window.
    const struct
    {
        const char *name;
        int top, height;
    } spacers[] = {{"Bevel3", 190, 46}, {"Bevel2", 135, 55}, {"Bevel1", 85, 50}};
    for (const auto &s : spacers) {
        auto *spacer = new QWidget(this);
        spacer->setObjectName(QString::fromLatin1(s.name));
        spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(spacer, 0, s.top, 334, s.height);
    }

    JvLabelDisplay = new DisplayLabel(QStringLiteral(" 00:00 "), this);
    JvLabelDisplay->setObjectName(QStringLiteral("JvLabelDisplay"));
    place(JvLabelDisplay, 0, 0, 334, 85);
    JvLabelDisplay->setFont(verdana(60));
    JvLabelDisplay->setAlignment(Qt::AlignCenter);
    JvLabelDisplay->setAutoFillBackground(true);
    {
        QPalette p = JvLabelDisplay->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        JvLabelDisplay->setPalette(p);
    }
    setBackground(JvLabelDisplay, ColorStopped);
    JvLabelDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(JvLabelDisplay, &DisplayLabel::doubleClicked, this,
            &MainWindow::JvLabelDisplayDblClick);

    const auto speedButton = [this](const char *name, const char *caption, int left, int top,
                                    int height, int fontPixels) {
        auto *button = new SpeedButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(button, left, top, 100, height);
        button->setFont(verdana(fontPixels));
        return button;
    };
    SBStart = speedButton("SBStart", "Start", 5, 93, 36, 15);
    SBStop = speedButton("SBStop", "Stop", 116, 93, 36, 15);
    SBHide = speedButton("SBHide", "Hide", 226, 93, 36, 15);
    SBTaskAdd = speedButton("SBTaskAdd", "Add", 5, 199, 29, 13);
    SBTaskDelete = speedButton("SBTaskDelete", "Delete", 116, 199, 29, 13);
    SBTaskNull = speedButton("SBTaskNull", "Reset", 227, 199, 29, 13);
    SBTaskAdd->setToolTip(QStringLiteral("Add new task"));
    SBTaskDelete->setToolTip(QStringLiteral("Delete task"));
    SBTaskNull->setToolTip(QStringLiteral("Reset time"));
    connect(SBStart, &QPushButton::clicked, this, &MainWindow::SBStartClick);
    connect(SBStop, &QPushButton::clicked, this, &MainWindow::SBStopClick);
    connect(SBHide, &QPushButton::clicked, this, &MainWindow::SBHideClick);
    connect(SBTaskAdd, &QPushButton::clicked, this, &MainWindow::SBTaskAddClick);
    connect(SBTaskDelete, &QPushButton::clicked, this, &MainWindow::SBTaskDeleteClick);
    connect(SBTaskNull, &QPushButton::clicked, this, &MainWindow::SBTaskNullClick);

    LabelTime = new QLabel(QStringLiteral("00:00:00"), this);
    LabelTime->setObjectName(QStringLiteral("LabelTime"));
    place(LabelTime, 48, 140, 60, 16);
    LabelTime->setFont(verdana(13));

    auto *bottomSpacer = new QWidget(this);
    bottomSpacer->setObjectName(QStringLiteral("Bevel4"));
    bottomSpacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(bottomSpacer, 0, 287, 334, 6);

    LabelTimeHeader = new QLabel(QStringLiteral("Time:"), this);
    LabelTimeHeader->setObjectName(QStringLiteral("LabelTimeHeader"));
    place(LabelTimeHeader, 8, 140, 37, 16);
    LabelTimeHeader->setFont(verdana(13));

    ComboBoxTask = new QComboBox(this);
    ComboBoxTask->setObjectName(QStringLiteral("ComboBoxTask"));
    place(ComboBoxTask, 5, 161, 322, 24);
    ComboBoxTask->setFont(verdana(13));
    setComboRowHeight(*ComboBoxTask, px(16));
    ComboBoxTask->setEditable(false);
    ComboBoxTask->setToolTip(QStringLiteral("Select task..."));
    ComboBoxTask->setFocusPolicy(Qt::StrongFocus);
    // activated() comes only from the user's own choice, by mouse or keyboard.
    connect(ComboBoxTask, &QComboBox::activated, this, [this](int index) {
        m_tracker.tasks().select(index);
        ComboBoxTaskChange();
    });

    JvStaticText1 = new LinkLabel(QString::fromLatin1(ProgramIdentity::PublisherCredit), this);
    JvStaticText1->setObjectName(QStringLiteral("JvStaticText1"));
    place(JvStaticText1, 0, 270, 334, 17);
    JvStaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(JvStaticText1, &LinkLabel::clicked, this, &MainWindow::JvStaticText1Click);

    CheckBoxTictac = new QCheckBox(this);
    CheckBoxTictac->setObjectName(QStringLiteral("CheckBoxTictac"));
    place(CheckBoxTictac, 4, 4, 33, 17);
    CheckBoxTictac->setChecked(true);
    CheckBoxTictac->setToolTip(QStringLiteral("Enable tic-tac"));
    CheckBoxTictac->setAutoFillBackground(true);
    setBackground(CheckBoxTictac, ColorStopped);
    // Raised whenever the state changes, by the user or by the program.
    connect(CheckBoxTictac, &QCheckBox::toggled, this, &MainWindow::CheckBoxTictacClick);

    CheckBInactive = new QCheckBox(QStringLiteral("Inactive"), this);
    CheckBInactive->setObjectName(QStringLiteral("CheckBInactive"));
    place(CheckBInactive, 56, 245, 106, 16);
    CheckBInactive->setToolTip(QStringLiteral("Detect Inactive User"));

    CheckBNotification = new QCheckBox(QStringLiteral("Notification"), this);
    CheckBNotification->setObjectName(QStringLiteral("CheckBNotification"));
    place(CheckBNotification, 220, 245, 105, 16);
    CheckBNotification->setToolTip(QStringLiteral("Periodic notification of the current task"));

    SpinEditInactive = new SpinEdit(10, 1000, this);
    SpinEditInactive->setObjectName(QStringLiteral("SpinEditInactive"));
    place(SpinEditInactive, 4, 243, 50, 20);
    SpinEditInactive->setValue(120);
    SpinEditInactive->setToolTip(QStringLiteral("Timeout (seconds)"));

    SpinEditNotification = new SpinEdit(10, 1000, this);
    SpinEditNotification->setObjectName(QStringLiteral("SpinEditNotification"));
    place(SpinEditNotification, 167, 243, 50, 20);
    SpinEditNotification->setValue(180);
    SpinEditNotification->setToolTip(QStringLiteral("Reminder time (seconds)"));

    StaticTextLogFile = new LinkLabel(QStringLiteral("Log file"), this);
    StaticTextLogFile->setObjectName(QStringLiteral("StaticTextLogFile"));
    place(StaticTextLogFile, 160, 140, 163, 17);
    StaticTextLogFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(StaticTextLogFile, &LinkLabel::clicked, this, &MainWindow::StaticTextLogFileClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // One radio group; each item names its language in that language.
    auto *languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto languageItem = [&](const char *name, const QString &caption,
                                  void (MainWindow::*handler)()) {
        QAction *item = PopupMenu1->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        languages->addAction(item);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    LangEn = languageItem("LangEn", QStringLiteral("English"), &MainWindow::LangEnClick);
    LangUk = languageItem("LangUk", QStringLiteral("Українська"), &MainWindow::LangUkClick);
    LangRu = languageItem("LangRu", QStringLiteral("Русский"), &MainWindow::LangRuClick);
    LangEn->setChecked(true);
    connect(JvLabelDisplay, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(JvLabelDisplay->mapToGlobal(pos)); });

    // Windowed controls lie above the labels and buttons drawn on the window.
    for (QWidget *control : std::initializer_list<QWidget *>{
             ComboBoxTask, JvStaticText1, CheckBoxTictac, CheckBInactive, CheckBNotification,
             SpinEditInactive, SpinEditNotification, StaticTextLogFile})
        control->raise();

    setTabOrder(ComboBoxTask, CheckBoxTictac);
    setTabOrder(CheckBoxTictac, CheckBInactive);
    setTabOrder(CheckBInactive, CheckBNotification);
    setTabOrder(CheckBNotification, SpinEditInactive);
    setTabOrder(SpinEditInactive, SpinEditNotification);
}

void MainWindow::centreOnScreen()
{
    centreFrameOnScreen(*this);
}

QString MainWindow::toText(const std::string &codePageText) const
{
    return QString::fromStdString(m_codePage.toUtf8(codePageText));
}

std::string MainWindow::toCodePage(const QString &text) const
{
    return m_codePage.fromUtf8(text.toStdString());
}

std::filesystem::path MainWindow::programFile(std::string_view name) const
{
    return std::filesystem::path(m_services.programDirectory.toStdU16String()) / name;
}

std::filesystem::path MainWindow::dataFile(std::string_view name) const
{
    return std::filesystem::path(m_services.dataDirectory.toStdU16String()) / name;
}

void MainWindow::mirrorTracker()
{
    const RunControls &c = m_tracker.controls();
    SBStart->setEnabled(c.startEnabled);
    SBStop->setEnabled(c.stopEnabled);
    ComboBoxTask->setEnabled(c.taskListEnabled);
    SBTaskAdd->setEnabled(c.addEnabled);
    SBTaskDelete->setEnabled(c.deleteEnabled);
    SBTaskNull->setEnabled(c.resetEnabled);
    setBackground(JvLabelDisplay, c.displayColor);
    setBackground(CheckBoxTictac, c.tictacColor);

    const TaskList &tasks = m_tracker.tasks();
    if (tasks.lines().size() == m_shownLines.size()) {
        // A Stop or a Reset rewrites one line: only that one is passed on.
        for (std::size_t i = 0; i < m_shownLines.size(); ++i) {
            if (tasks.lines()[i] != m_shownLines[i]) {
                m_shownLines[i] = tasks.lines()[i];
                ComboBoxTask->setItemText(static_cast<int>(i), toText(m_shownLines[i]));
            }
        }
    } else {
        m_shownLines = tasks.lines();
        QStringList items;
        items.reserve(tasks.size());
        for (const std::string &line : m_shownLines)
            items << toText(line);
        ComboBoxTask->clear();
        ComboBoxTask->addItems(items);
    }
    if (ComboBoxTask->currentIndex() != tasks.selectedIndex())
        ComboBoxTask->setCurrentIndex(tasks.selectedIndex());

    const QString display = QString::fromStdString(m_tracker.displayText());
    if (JvLabelDisplay->text() != display)
        JvLabelDisplay->setText(display);
    const QString total = QString::fromStdString(m_tracker.totalText());
    if (LabelTime->text() != total) {
        LabelTime->setText(total);
        LabelTime->adjustSize();
    }
}

void MainWindow::FormCreate()
{
    m_tracker.showElapsedTime(0);
    m_tracker.setDisplayColor(ColorStopped);
    mirrorTracker();
    InitLanguageTables();
}

void MainWindow::InitLanguageTables()
{
    m_languages = LanguageTables::build();
    m_messages = MessageTable();
}

void MainWindow::ApplyLanguage(std::string_view code)
{
    const LanguageTable *table = m_languages.forCode(code);
    const std::optional<MessageTable> messages = MessageTable::forCode(code);
    if (!table || !messages)
        return;
    const auto text = [table](std::string_view key) { return fromUtf8(lookUp(*table, key)); };
    SBStart->setText(text("SBStart"));
    SBStop->setText(text("SBStop"));
    SBHide->setText(text("SBHide"));
    SBTaskAdd->setText(text("SBTaskAdd"));
    SBTaskDelete->setText(text("SBTaskDelete"));
    SBTaskNull->setText(text("SBTaskNull"));
    SBTaskAdd->setToolTip(text("SBTaskAdd-Hint"));
    SBTaskDelete->setToolTip(text("SBTaskDelete-Hint"));
    SBTaskNull->setToolTip(text("SBTaskNull-Hint"));
    CheckBInactive->setText(text("CheckBInactive"));
    CheckBInactive->setToolTip(text("CheckBInactive-Hint"));
    CheckBNotification->setText(text("CheckBNotification"));
    CheckBNotification->setToolTip(text("CheckBNotification-Hint"));
    StaticTextLogFile->setText(text("StaticTextLogFile"));
    LabelTimeHeader->setText(text("LabelTimeHeader"));
    // The heading sizes itself to its text; the total stays just right of it.
    LabelTimeHeader->adjustSize();
    LabelTime->move(LabelTimeHeader->x() + LabelTimeHeader->width() + px(3), LabelTime->y());
    ComboBoxTask->setToolTip(text("ComboBoxTask-Hint"));
    SpinEditInactive->setToolTip(text("SpinEditInactive-Hint"));
    SpinEditNotification->setToolTip(text("SpinEditNotification-Hint"));
    CheckBoxTictac->setToolTip(text("CheckBoxTictac-Hint"));
    m_messages = *messages;
}

void MainWindow::LangEnClick()
{
    ApplyLanguage("en");
    LangEn->setChecked(true);
}

void MainWindow::LangUkClick()
{
    ApplyLanguage("uk");
    LangUk->setChecked(true);
}

void MainWindow::LangRuClick()
{
    ApplyLanguage("ru");
    LangRu->setChecked(true);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Coming back from a minimised state is no showing of the window.
    if (event->spontaneous())
        return;
    if (!m_shownBefore && m_settingsLoadError)
        reportErrorLater(QString::fromStdString(*m_settingsLoadError));
    const bool first = !m_shownBefore;
    m_shownBefore = true;
    if (JvFormStorage1.isActive())
        JvFormStorage1.applySettings(*this);
    if (first)
        tellRecovery();
}

void MainWindow::tellRecovery()
{
    // In the language just applied.
    for (const std::string &error : m_recovery.errors)
        reportErrorLater(QString::fromStdString(error));
    if (const auto &run = m_recovery.recovered)
        ShowBalloon(fromUtf8(m_messages.MsgRecoveredTitle),
                    fromUtf8(run->folded ? m_messages.MsgRecoveredText
                                         : m_messages.MsgRecoveredLoggedText)
                        .arg(QString::fromStdString(totalTimeText(run->runSeconds)),
                             toText(run->taskName)));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A run still on is neither folded in nor logged.
    m_runRecord.remove();
    if (JvFormStorage1.isActive())
        JvFormStorage1.storeSettings(*this);
    QWidget::closeEvent(event);
    emit closed();
}

void MainWindow::endWithoutAsking()
{
    m_services.prompts = &m_unattended;
    if (isRunning())
        stop();
    close();
}

void MainWindow::reportErrorLater(const QString &text)
{
    // Reported once the showing under way is done.
    QTimer::singleShot(0, this, [this, text] { m_services.prompts->reportError(this, text); });
}

void MainWindow::minimiseApplication()
{
    showMinimized();
}

void MainWindow::JvFormStorage1RestorePlacement()
{
    ShowTaskTotal();
    if (LangEn->isChecked())
        ApplyLanguage("en");
    if (LangUk->isChecked())
        ApplyLanguage("uk");
    if (LangRu->isChecked())
        ApplyLanguage("ru");
}

void MainWindow::SBStartClick()
{
    m_tracker.start();
    const std::string *line = m_tracker.tasks().selectedLine();
    m_runRecord.begin(m_tracker.tasks().selectedIndex(), line ? *line : std::string(), localNow());
    mirrorTracker();
}

void MainWindow::SBStopClick()
{
    stop();
}

void MainWindow::JvTimer1Timer()
{
    m_tracker.tick();
    if (m_tracker.isRunning())
        m_runRecord.tick(m_tracker.elapsedSeconds());
    mirrorTracker();
}

void MainWindow::JvLabelDisplayDblClick()
{
    if (m_tracker.isRunning())
        stop();
    else
        SBStartClick();
}

void MainWindow::SBHideClick()
{
    // Without a notification area a hidden window could not be brought back.
    if (TrayIcon1->isAvailable())
        hide();
    else
        showMinimized();
}

void MainWindow::RestoreMainWindow()
{
    // Showing the window while the storage is active would put the last saved
    // state back; a window brought back keeps the state it has.
    JvFormStorage1.setActive(false);
    if (isMinimized() || m_minimisedToTray) {
        m_minimisedToTray = false;
        QWidget::setWindowState(QWidget::windowState() & ~Qt::WindowMinimized);
        clearMinimisedStart(*this);
    }
    show();
    raise();
    activateWindow();
    JvFormStorage1.setActive(true);
}

void MainWindow::ShowBalloon(const QString &title, const QString &text)
{
    TrayIcon1->showBalloon(title, text);
}

void MainWindow::TrayIcon1Click()
{
    RestoreMainWindow();
}

void MainWindow::TrayIcon1BalloonClick()
{
    RestoreMainWindow();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising, by the minimise box or any request of the window manager,
    // puts the program into the notification area when there is one.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_minimisedToTray &&
        TrayIcon1->isAvailable()) {
        m_minimisedToTray = true;
        QTimer::singleShot(0, this, [this] {
            if (m_minimisedToTray)
                hide();
        });
    }
}

void MainWindow::JvStaticText1Click()
{
    if (m_services.openUrl)
        m_services.openUrl(QUrl(QString::fromLatin1(ProgramIdentity::PublisherUrl)));
}

void MainWindow::ComboBoxTaskChange()
{
    ShowTaskTotal();
}

void MainWindow::SBTaskAddClick()
{
    const std::optional<QString> typed = m_services.prompts->askText(
        this, fromUtf8(m_messages.MsgNewTaskCaption), fromUtf8(m_messages.MsgNewTaskPrompt));
    if (!typed)
        return;
    // Duplicates are found ignoring letter case in every script, Cyrillic included.
    const auto key = [this](const std::string &line) { return foldCase(m_codePage.toUtf8(line)); };
    if (TaskListCommands::add(m_tracker.tasks(), toCodePage(*typed), key))
        ShowTaskTotal();
}

void MainWindow::SBTaskDeleteClick()
{
    if (m_tracker.tasks().selectedIndex() == TaskList::NoSelection)
        return;
    if (m_services.prompts->askYesNo(this, fromUtf8(m_messages.MsgDeleteText),
                                     fromUtf8(m_messages.MsgDeleteCaption)))
        TaskListCommands::removeSelected(m_tracker.tasks());
    ShowTaskTotal();
}

void MainWindow::SBTaskNullClick()
{
    if (m_tracker.tasks().selectedIndex() == TaskList::NoSelection)
        return;
    if (!m_services.prompts->askYesNo(this, fromUtf8(m_messages.MsgResetText),
                                      fromUtf8(m_messages.MsgResetCaption)))
        return;
    const std::optional<std::string> logged = TaskListCommands::resetSelected(m_tracker.tasks());
    if (!logged)
        return;
    // A kept run of this task that could not be saved is reset with it.
    if (const auto run = m_runRecord.read(); run && run->line == m_tracker.tasks().selectedIndex())
        m_runRecord.remove();
    ShowTaskTotal();
    AppendLogLine(*logged, 0, 0);
}

void MainWindow::StaticTextLogFileClick()
{
    if (m_services.openUrl)
        m_services.openUrl(
            QUrl::fromLocalFile(QString::fromStdU16String(m_log.path().u16string())));
}

bool MainWindow::AppendLogLine(const std::string &taskText, std::int32_t runSeconds,
                               std::int32_t totalSeconds)
{
    const FileStore::Error error = m_log.append(taskText, runSeconds, totalSeconds, localNow());
    if (error)
        m_services.prompts->reportError(this, QString::fromStdString(*error));
    return !error;
}

void MainWindow::ShowTaskTotal()
{
    m_tracker.showTaskTotal();
    mirrorTracker();
}

void MainWindow::startSound()
{
    JvWavePlayer1.start(programFile("timer.wav").string(), CheckBoxTictac->isChecked());
}

void MainWindow::CheckBoxTictacClick()
{
    JvWavePlayer1.boxClicked(isRunning(), CheckBoxTictac->isChecked());
}

void MainWindow::JvTimerInactineTimer()
{
    ShowBalloon(fromUtf8(m_messages.MsgStoppedTitle), fromUtf8(m_messages.MsgStoppedText));
}

void MainWindow::setTickTimerEnabled(bool enabled)
{
    JvTimer1->setEnabled(enabled);
}

void MainWindow::setReminderEnabled(bool enabled)
{
    JvTimerInactine->setEnabled(enabled);
}

void MainWindow::setTrayHint(const std::string &hint)
{
    TrayIcon1->setHint(toText(hint));
}

void MainWindow::notificationCheck()
{
    m_attention.NotificationCheck();
}

void MainWindow::inactivityCheck()
{
    m_attention.InactivityCheck();
}

void MainWindow::stopSound()
{
    JvWavePlayer1.stop();
}

bool MainWindow::notificationChecked() const
{
    return CheckBNotification->isChecked();
}

double MainWindow::notificationPeriod() const
{
    return SpinEditNotification->value();
}

bool MainWindow::inactivityChecked() const
{
    return CheckBInactive->isChecked();
}

double MainWindow::inactivityTimeout() const
{
    return SpinEditInactive->value();
}

bool MainWindow::isRunning() const
{
    return m_tracker.controls().stopEnabled;
}

std::int32_t MainWindow::elapsedSeconds() const
{
    return m_tracker.elapsedSeconds();
}

std::string MainWindow::taskName() const
{
    return m_codePage.toUtf8(m_tracker.currentTaskName());
}

std::string MainWindow::displayText() const
{
    return m_tracker.displayText();
}

const MessageTable &MainWindow::messages() const
{
    return m_messages;
}

void MainWindow::showBalloon(const std::string &title, const std::string &text)
{
    ShowBalloon(fromUtf8(title), fromUtf8(text));
}

void MainWindow::restoreMainWindow()
{
    mirrorTracker();
    RestoreMainWindow();
}

bool MainWindow::stop()
{
    const bool recorded = m_tracker.stop();
    m_runRecord.remove();
    mirrorTracker();
    return recorded;
}

bool MainWindow::isWindowShowing() const
{
    return isVisible() && !isMinimized();
}

void MainWindow::showWindowAgain()
{
    show();
}

bool MainWindow::saveSettings()
{
    // Whatever went wrong is shown over a window that already shows the stop.
    mirrorTracker();
    JvFormStorage1.storeSettings(*this);
    const FileStore::Error error = JvAppIniFileStorage1.write();
    if (error)
        m_services.prompts->reportError(this, QString::fromStdString(*error));
    return !error;
}

QCheckBox *MainWindow::checkBox(CheckBox box) const
{
    switch (box) {
    case CheckBox::Inactive:
        return CheckBInactive;
    case CheckBox::Tictac:
        return CheckBoxTictac;
    case CheckBox::Notification:
        break;
    }
    return CheckBNotification;
}

SpinEdit *MainWindow::spinEdit(Spin spin) const
{
    return spin == Spin::Inactive ? SpinEditInactive : SpinEditNotification;
}

QAction *MainWindow::languageItem(Language language) const
{
    switch (language) {
    case Language::En:
        return LangEn;
    case Language::Ru:
        return LangRu;
    case Language::Uk:
        break;
    }
    return LangUk;
}

bool MainWindow::isChecked(CheckBox box) const
{
    return checkBox(box)->isChecked();
}

void MainWindow::setChecked(CheckBox box, bool checked)
{
    checkBox(box)->setChecked(checked);
}

std::vector<std::string> MainWindow::taskLines() const
{
    return m_tracker.tasks().lines();
}

void MainWindow::setTaskLines(std::vector<std::string> lines)
{
    m_tracker.tasks().setLines(std::move(lines));
    mirrorTracker();
}

int MainWindow::taskIndex() const
{
    return m_tracker.tasks().selectedIndex();
}

void MainWindow::setTaskIndex(int index)
{
    m_tracker.tasks().select(index);
    mirrorTracker();
}

int MainWindow::spinValue(Spin spin) const
{
    return spinEdit(spin)->value();
}

void MainWindow::setSpinValue(Spin spin, double value)
{
    spinEdit(spin)->setValue(value);
}

bool MainWindow::isLanguageChecked(Language language) const
{
    return languageItem(language)->isChecked();
}

void MainWindow::setLanguageChecked(Language language, bool checked)
{
    languageItem(language)->setChecked(checked);
}

StoredControls::WindowState MainWindow::storedWindowState() const
{
    if (isMinimized() || m_minimisedToTray)
        return WindowState::Minimised;
    return isMaximized() ? WindowState::Maximised : WindowState::Normal;
}

void MainWindow::applyWindowState(StoredControls::WindowState state)
{
    const Qt::WindowStates others =
        QWidget::windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    QWidget::setWindowState(state == WindowState::Maximised ? others | Qt::WindowMaximized
                                                            : others);
}

void MainWindow::postMinimise()
{
    QTimer::singleShot(0, this, &MainWindow::minimiseApplication);
}

void MainWindow::restorePlacement()
{
    JvFormStorage1RestorePlacement();
}

void MainWindow::reportError(const std::string &text)
{
    reportErrorLater(QString::fromStdString(text));
}

bool MainWindow::appendLogLine(const std::string &taskText, std::int32_t runSeconds,
                               std::int32_t totalSeconds)
{
    // Whatever went wrong is shown over a window that already shows the stop.
    mirrorTracker();
    return AppendLogLine(taskText, runSeconds, totalSeconds);
}
