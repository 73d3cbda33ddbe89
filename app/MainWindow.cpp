#include "MainWindow.h"

#include "DisplayLabel.h"
#include "LinkLabel.h"
#include "NotificationArea.h"
#include "ProgramIdentity.h"
#include "Prompts.h"
#include "SpeedButton.h"
#include "SpinEdit.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <cmath>

namespace {

// The core keeps colours as 0x00BBGGRR.
QColor colorFromBgr(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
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
    : QWidget(parent), m_services(std::move(services)),
      m_session({std::filesystem::path(m_services.programDirectory.toStdU16String()),
                 m_services.tray, m_services.idle, m_services.player},
                *this, this)
{
    setObjectName(QStringLiteral("Form1"));
    m_scale = logicalDpiY() / 96.0;
    createControls();
    connect(&m_session, &Session::stateChanged, this, &MainWindow::drawState);
    connect(&m_session, &Session::languageChanged, this, &MainWindow::drawLanguage);
    m_session.FormCreate();
}

MainWindow::~MainWindow()
{
    if (const std::optional<QString> error = m_session.FormDestroy())
        m_services.prompts->reportError(nullptr, *error);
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
    connect(JvLabelDisplay, &DisplayLabel::doubleClicked, &m_session,
            &Session::JvLabelDisplayDblClick);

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
    connect(SBStart, &QPushButton::clicked, &m_session, &Session::SBStartClick);
    connect(SBStop, &QPushButton::clicked, &m_session, &Session::SBStopClick);
    connect(SBHide, &QPushButton::clicked, this, &MainWindow::SBHideClick);
    connect(SBTaskAdd, &QPushButton::clicked, &m_session, &Session::SBTaskAddClick);
    connect(SBTaskDelete, &QPushButton::clicked, &m_session, &Session::SBTaskDeleteClick);
    connect(SBTaskNull, &QPushButton::clicked, &m_session, &Session::SBTaskNullClick);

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
    ComboBoxTask->setEditable(false);
    ComboBoxTask->setToolTip(QStringLiteral("Select task..."));
    ComboBoxTask->setFocusPolicy(Qt::StrongFocus);
    // activated() comes only from the user's own choice, by mouse or keyboard.
    connect(ComboBoxTask, &QComboBox::activated, &m_session, &Session::ComboBoxTaskChange);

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
    connect(CheckBoxTictac, &QCheckBox::toggled, &m_session, &Session::CheckBoxTictacClick);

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
                                  Session::Language language) {
        QAction *item = PopupMenu1->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, language] { m_session.LanguageClick(language); });
        return item;
    };
    LangEn = languageItem("LangEn", QStringLiteral("English"), Session::Language::En);
    LangUk = languageItem("LangUk", QStringLiteral("Українська"), Session::Language::Uk);
    LangRu = languageItem("LangRu", QStringLiteral("Русский"), Session::Language::Ru);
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
    const QRect area = screen()->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MainWindow::drawState()
{
    const RunControls c = m_session.controls();
    SBStart->setEnabled(c.startEnabled);
    SBStop->setEnabled(c.stopEnabled);
    ComboBoxTask->setEnabled(c.taskListEnabled);
    SBTaskAdd->setEnabled(c.addEnabled);
    SBTaskDelete->setEnabled(c.deleteEnabled);
    SBTaskNull->setEnabled(c.resetEnabled);
    setBackground(JvLabelDisplay, c.displayColor);
    setBackground(CheckBoxTictac, c.tictacColor);

    const Tracker &tracker = m_session.tracker();
    const TaskList &tasks = tracker.tasks();
    if (tasks.lines() != m_shownLines) {
        m_shownLines = tasks.lines();
        ComboBoxTask->clear();
        ComboBoxTask->addItems(m_session.taskTexts());
    }
    if (ComboBoxTask->currentIndex() != tasks.selectedIndex())
        ComboBoxTask->setCurrentIndex(tasks.selectedIndex());

    const QString display = QString::fromStdString(tracker.displayText());
    if (JvLabelDisplay->text() != display)
        JvLabelDisplay->setText(display);
    const QString total = QString::fromStdString(tracker.totalText());
    if (LabelTime->text() != total) {
        LabelTime->setText(total);
        LabelTime->adjustSize();
    }

    const std::optional<Session::Language> language = m_session.checkedLanguage();
    for (const Session::Language l :
         {Session::Language::En, Session::Language::Uk, Session::Language::Ru})
        languageItem(l)->setChecked(language == l);
}

void MainWindow::drawLanguage(const LanguageTable &table)
{
    const auto text = [&table](std::string_view key) {
        return QString::fromStdString(lookUp(table, key));
    };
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
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Coming back from a minimised state is no showing of the window.
    if (!event->spontaneous())
        m_session.FormShow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_session.FormClose();
    QWidget::closeEvent(event);
    emit closed();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising, by the minimise box or any request of the window manager,
    // puts the program into the notification area when there is one.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_minimisedToTray &&
        m_services.tray->isAvailable()) {
        m_minimisedToTray = true;
        QTimer::singleShot(0, this, [this] {
            if (m_minimisedToTray)
                hide();
        });
    }
}

void MainWindow::SBHideClick()
{
    // Without a notification area a hidden window could not be brought back.
    if (m_services.tray->isAvailable())
        hide();
    else
        showMinimized();
}

void MainWindow::JvStaticText1Click()
{
    if (m_services.openUrl)
        m_services.openUrl(QUrl(QString::fromLatin1(ProgramIdentity::PublisherUrl)));
}

void MainWindow::StaticTextLogFileClick()
{
    if (m_services.openUrl)
        m_services.openUrl(
            QUrl::fromLocalFile(QString::fromStdU16String(m_session.logFile().u16string())));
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

QAction *MainWindow::languageItem(Session::Language language) const
{
    switch (language) {
    case Session::Language::En:
        return LangEn;
    case Session::Language::Ru:
        return LangRu;
    case Session::Language::Uk:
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

int MainWindow::spinValue(Spin spin) const
{
    return spinEdit(spin)->value();
}

void MainWindow::setSpinValue(Spin spin, double value)
{
    spinEdit(spin)->setValue(value);
}

SessionView::WindowState MainWindow::shownState() const
{
    if (isMinimized() || m_minimisedToTray)
        return WindowState::Minimised;
    return isMaximized() ? WindowState::Maximised : WindowState::Normal;
}

void MainWindow::applyShownState(WindowState state)
{
    const Qt::WindowStates others =
        QWidget::windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    QWidget::setWindowState(state == WindowState::Maximised ? others | Qt::WindowMaximized
                                                            : others);
}

void MainWindow::minimise()
{
    showMinimized();
}

void MainWindow::bringBack()
{
    if (isMinimized() || m_minimisedToTray) {
        m_minimisedToTray = false;
        QWidget::setWindowState(QWidget::windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

bool MainWindow::isShowing() const
{
    return isVisible() && !isMinimized();
}

void MainWindow::showAgain()
{
    show();
}

std::optional<QString> MainWindow::askText(const QString &caption, const QString &prompt)
{
    return m_services.prompts->askText(this, caption, prompt);
}

bool MainWindow::askYesNo(const QString &text, const QString &caption)
{
    return m_services.prompts->askYesNo(this, text, caption);
}

void MainWindow::reportError(const QString &text)
{
    m_services.prompts->reportError(this, text);
}
