#include "MainWindow.h"

#include "ComboRowHeight.h"
#include "DisplayLabel.h"
#include "LanguageMenu.h"
#include "LinkLabel.h"
#include "NotificationArea.h"
#include "ProgramIdentity.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include <array>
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

// A control of the design, in its design state.
template <typename Control> Control *newControl(QWidget *window)
{
    if constexpr (std::is_same_v<Control, DisplayLabel> || std::is_same_v<Control, SpeedButton> ||
                  std::is_same_v<Control, LinkLabel>)
        return new Control(QString(), window);
    else if constexpr (std::is_same_v<Control, SpinEdit>)
        return new SpinEdit(StoredState::SpinSeconds, window);
    else
        return new Control(window);
}

} // namespace

std::span<const MainWindow::ControlRow> MainWindow::controlRows()
{
    static const ControlRow rows[] = {
        {{}, "Bevel3", 0, 190, 334, 46, 0, nullptr, nullptr},
        {{}, "Bevel2", 0, 135, 334, 55, 0, nullptr, nullptr},
        {{}, "Bevel1", 0, 85, 334, 50, 0, nullptr, nullptr},
        {&MainWindow::JvLabelDisplay, "JvLabelDisplay", 0, 0, 334, 85, 60, nullptr, nullptr},
        {&MainWindow::SBStart, "SBStart", 5, 93, 100, 36, 15, "SBStart", nullptr},
        {&MainWindow::SBStop, "SBStop", 116, 93, 100, 36, 15, "SBStop", nullptr},
        {&MainWindow::SBHide, "SBHide", 226, 93, 100, 36, 15, "SBHide", nullptr},
        {&MainWindow::SBTaskAdd, "SBTaskAdd", 5, 199, 100, 29, 13, "SBTaskAdd", "SBTaskAdd-Hint"},
        {&MainWindow::SBTaskDelete, "SBTaskDelete", 116, 199, 100, 29, 13, "SBTaskDelete",
         "SBTaskDelete-Hint"},
        {&MainWindow::SBTaskNull, "SBTaskNull", 227, 199, 100, 29, 13, "SBTaskNull",
         "SBTaskNull-Hint"},
        {&MainWindow::LabelTime, "LabelTime", 48, 140, 60, 16, 13, nullptr, nullptr},
        {{}, "Bevel4", 0, 287, 334, 6, 0, nullptr, nullptr},
        {&MainWindow::LabelTimeHeader, "LabelTimeHeader", 8, 140, 37, 16, 13, "LabelTimeHeader",
         nullptr},
        {&MainWindow::ComboBoxTask, "ComboBoxTask", 5, 161, 322, 24, 13, nullptr,
         "ComboBoxTask-Hint"},
        {&MainWindow::JvStaticText1, "JvStaticText1", 0, 270, 334, 17, 0, nullptr, nullptr},
        {&MainWindow::CheckBoxTictac, "CheckBoxTictac", 4, 4, 33, 17, 0, nullptr,
         "CheckBoxTictac-Hint"},
        {&MainWindow::CheckBInactive, "CheckBInactive", 56, 245, 106, 16, 0, "CheckBInactive",
         "CheckBInactive-Hint"},
        {&MainWindow::CheckBNotification, "CheckBNotification", 220, 245, 105, 16, 0,
         "CheckBNotification", "CheckBNotification-Hint"},
        {&MainWindow::SpinEditInactive, "SpinEditInactive", 4, 243, 50, 20, 0, nullptr,
         "SpinEditInactive-Hint"},
        {&MainWindow::SpinEditNotification, "SpinEditNotification", 167, 243, 50, 20, 0, nullptr,
         "SpinEditNotification-Hint"},
        {&MainWindow::StaticTextLogFile, "StaticTextLogFile", 160, 140, 163, 17, 0,
         "StaticTextLogFile", nullptr},
    };
    return rows;
}

MainWindow::MainWindow(Session &session, const Services &services,
                       std::function<void(const QUrl &)> openUrl, QWidget *parent)
    : QWidget(parent), m_session(session), m_services(services), m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("Form1"));
    m_scale = logicalDpiY() / 96.0;
    createControls();
    // The design state, which the session holds until the window is created.
    drawElapsed();
    drawRunning();
    drawTasks();
    drawSettings();
    connect(&m_session, &Session::elapsedChanged, this, &MainWindow::drawElapsed);
    connect(&m_session, &Session::runningChanged, this, &MainWindow::drawRunning);
    connect(&m_session, &Session::taskChanged, this, &MainWindow::drawTasks);
    connect(&m_session, &Session::settingsChanged, this, &MainWindow::drawSettings);
    connect(&m_session, &Session::languageChanged, this, &MainWindow::drawLanguage);
    connect(&m_session, &Session::bringBackRequested, this, &MainWindow::bringBack);
    connect(&m_session, &Session::showAgainRequested, this, &MainWindow::showAgain);
    connect(&m_session, &Session::windowStateApplied, this, &MainWindow::applyShownState);
    connect(&m_session, &Session::minimiseRequested, this, &MainWindow::minimise);
    m_session.FormCreate();
}

MainWindow::~MainWindow()
{
    m_session.FormDestroy();
}
int MainWindow::px(int designPixels) const
{
    return static_cast<int>(std::lround(designPixels * m_scale));
}

void MainWindow::place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(px(left), px(top), px(width), px(height));
}

QStringList MainWindow::presentFontFamilies()
{
    // Asked for a family the system lacks, the toolkit sorts every font of
    // the system for a stand-in before the first control is laid out, a
    // millisecond of each start on a desktop without Verdana; the first one
    // present needs none. With none of them present, the toolkit chooses.
    static const QStringList families = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &family : FontFamilies) {
            if (installed.contains(family, Qt::CaseInsensitive))
                return QStringList{family};
        }
        return FontFamilies;
    }();
    return families;
}

QFont MainWindow::verdana(int pixelHeight) const
{
    // Where Verdana is missing, DejaVu Sans, of nearly its widths (every
    // Linux desktop the program runs on has it), or else Tahoma, which every
    // Windows has; never the toolkit's default, a serif face on a Windows
    // without them.
    QFont font;
    font.setFamilies(presentFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(px(pixelHeight));
    return font;
}

QWidget *MainWindow::createControl(const ControlRow &row)
{
    return std::visit(
        [this](auto member) -> QWidget * {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                auto *spacer = new QWidget(this);
                spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
                return spacer;
            } else {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control *control = newControl<Control>(this);
                this->*member = control;
                return control;
            }
        },
        row.member);
}

void MainWindow::setTexts(const LanguageTable &table)
{
    for (const ControlRow &row : controlRows()) {
        QWidget *control = findChild<QWidget *>(QLatin1String(row.name));
        if (row.captionKey) {
            const QString caption = QString::fromStdString(lookUp(table, row.captionKey));
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->setText(caption);
            else if (auto *label = qobject_cast<QLabel *>(control))
                label->setText(caption);
        }
        if (row.hintKey)
            control->setToolTip(QString::fromStdString(lookUp(table, row.hintKey)));
        // A screen reader names a control that shows no caption by its hint,
        // or by the name the languages give it; the others by what they show.
        if (!row.captionKey) {
            const std::string name =
                row.hintKey ? lookUp(table, row.hintKey) : screenReaderName(table, row.name);
            if (!name.empty())
                control->setAccessibleName(QString::fromStdString(name));
        }
    }
}

void MainWindow::createControls()
{
    setWindowTitle(ProgramIdentity::title());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(334), px(293));
    setFont(verdana(11));
    for (const ControlRow &row : controlRows()) {
        QWidget *control = createControl(row);
        control->setObjectName(QLatin1String(row.name));
        place(control, row.left, row.top, row.width, row.height);
        if (row.fontPixels)
            control->setFont(verdana(row.fontPixels));
    }
    // The design texts are the English ones.
    setTexts(m_session.languages().LangTableEn);

    JvLabelDisplay->setAlignment(Qt::AlignCenter);
    JvLabelDisplay->setAutoFillBackground(true);
    QPalette display = JvLabelDisplay->palette();
    display.setColor(QPalette::WindowText, Qt::white);
    JvLabelDisplay->setPalette(display);
    JvLabelDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(JvLabelDisplay, &DisplayLabel::doubleClicked, &m_session,
            &Session::JvLabelDisplayDblClick);

    connect(SBStart, &QPushButton::clicked, &m_session, &Session::SBStartClick);
    connect(SBStop, &QPushButton::clicked, &m_session, &Session::SBStopClick);
    connect(SBHide, &QPushButton::clicked, this, &MainWindow::SBHideClick);
    connect(SBTaskAdd, &QPushButton::clicked, &m_session, &Session::SBTaskAddClick);
    connect(SBTaskDelete, &QPushButton::clicked, &m_session, &Session::SBTaskDeleteClick);
    connect(SBTaskNull, &QPushButton::clicked, &m_session, &Session::SBTaskNullClick);

    // Placed at its design size, which it keeps until its text changes.
    LabelTime->setText(QString::fromStdString(m_session.tracker().totalText()));
    // For a screen reader the heading labels the total.
    LabelTimeHeader->setBuddy(LabelTime);
    ComboBoxTask->setEditable(false);
    setComboRowHeight(*ComboBoxTask, px(16));
    ComboBoxTask->setFocusPolicy(Qt::StrongFocus);
    // activated() comes only from the user's own choice, by mouse or keyboard.
    connect(ComboBoxTask, &QComboBox::activated, &m_session, &Session::ComboBoxTaskChange);

    JvStaticText1->setText(QString::fromLatin1(ProgramIdentity::PublisherCredit));
    JvStaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(JvStaticText1, &LinkLabel::clicked, this, &MainWindow::JvStaticText1Click);

    CheckBoxTictac->setAutoFillBackground(true);
    for (const auto &[box, control] : checkBoxes()) {
        const Session::CheckBox b = box;
        connect(control, &QCheckBox::toggled, this,
                [this, b](bool checked) { m_session.setChecked(b, checked); });
    }

    for (const auto &[spin, control] : spinEdits()) {
        const Session::Spin s = spin;
        connect(control, &SpinEdit::valueChanged, this,
                [this, s](int value) { m_session.setSpinValue(s, value); });
    }

    StaticTextLogFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(StaticTextLogFile, &LinkLabel::clicked, this, &MainWindow::StaticTextLogFileClick);

    PopupMenu1 = new LanguageMenu(this);
    connect(PopupMenu1, &LanguageMenu::chosen, &m_session, &Session::LanguageClick);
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

void MainWindow::endWithoutAsking()
{
    m_session.EndWithoutAsking();
    close();
}

void MainWindow::drawElapsed()
{
    const QString display = QString::fromStdString(m_session.tracker().displayText());
    if (JvLabelDisplay->text() != display)
        JvLabelDisplay->setText(display);
}

void MainWindow::drawRunning()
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
}

void MainWindow::drawTasks()
{
    const Tracker &tracker = m_session.tracker();
    const TaskList &tasks = tracker.tasks();
    if (tasks.lines().size() == m_shownLines.size()) {
        // A Stop or a Reset rewrites one line: only that one is passed on.
        for (std::size_t i = 0; i < m_shownLines.size(); ++i) {
            if (tasks.lines()[i] != m_shownLines[i]) {
                m_shownLines[i] = tasks.lines()[i];
                ComboBoxTask->setItemText(static_cast<int>(i), m_session.taskText(i));
            }
        }
    } else {
        m_shownLines = tasks.lines();
        ComboBoxTask->clear();
        ComboBoxTask->addItems(m_session.taskTexts());
    }
    if (ComboBoxTask->currentIndex() != tasks.selectedIndex())
        ComboBoxTask->setCurrentIndex(tasks.selectedIndex());

    const QString total = QString::fromStdString(tracker.totalText());
    if (LabelTime->text() != total) {
        LabelTime->setText(total);
        LabelTime->adjustSize();
    }
}

void MainWindow::drawSettings()
{
    for (const auto &[box, control] : checkBoxes())
        control->setChecked(m_session.state().checked(box));
    // Drawn only when it reads otherwise, so that typing "5" on the way to
    // "50" is not cropped under the user's fingers.
    for (const auto &[spin, control] : spinEdits()) {
        if (control->value() != m_session.state().seconds(spin))
            control->setValue(m_session.state().seconds(spin));
    }
    PopupMenu1->setCheckedLanguage(m_session.state().language);
}

void MainWindow::drawLanguage(const LanguageTable &table)
{
    setTexts(table);
    // The heading sizes itself to its text; the total stays just right of it.
    LabelTimeHeader->adjustSize();
    LabelTime->move(LabelTimeHeader->x() + LabelTimeHeader->width() + px(3), LabelTime->y());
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
    if (event->type() == QEvent::WindowStateChange)
        reportShownState();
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
    if (m_openUrl)
        m_openUrl(QUrl(QString::fromLatin1(ProgramIdentity::PublisherUrl)));
}

void MainWindow::StaticTextLogFileClick()
{
    if (m_openUrl)
        m_openUrl(QUrl::fromLocalFile(QString::fromStdU16String(m_session.logFile().u16string())));
}

std::array<std::pair<Session::CheckBox, QCheckBox *>, 3> MainWindow::checkBoxes() const
{
    return {{{Session::CheckBox::Inactive, CheckBInactive},
             {Session::CheckBox::Tictac, CheckBoxTictac},
             {Session::CheckBox::Notification, CheckBNotification}}};
}

std::array<std::pair<Session::Spin, SpinEdit *>, 2> MainWindow::spinEdits() const
{
    return {{{Session::Spin::Inactive, SpinEditInactive},
             {Session::Spin::Notification, SpinEditNotification}}};
}

Session::WindowState MainWindow::shownState() const
{
    if (isMinimized() || m_minimisedToTray)
        return Session::WindowState::Minimised;
    return isMaximized() ? Session::WindowState::Maximised : Session::WindowState::Normal;
}

void MainWindow::reportShownState()
{
    m_session.setWindowState(shownState());
}

void MainWindow::applyShownState(Session::WindowState state)
{
    const Qt::WindowStates others =
        QWidget::windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    QWidget::setWindowState(state == Session::WindowState::Maximised ? others | Qt::WindowMaximized
                                                                     : others);
}

void MainWindow::minimise()
{
    // Straight into the notification area when there is one: a window
    // minimised before the window manager has taken it keeps that state in
    // the toolkit and would come back minimised at the next restore. One that
    // the window manager still maps from the request it had not handled yet
    // comes up minimised, not on the screen.
    if (m_services.tray->isAvailable()) {
        m_minimisedToTray = true;
        markMinimisedStart(*this);
        hide();
        reportShownState();
    } else {
        showMinimized();
    }
}

void MainWindow::bringBack()
{
    if (isMinimized() || m_minimisedToTray) {
        m_minimisedToTray = false;
        QWidget::setWindowState(QWidget::windowState() & ~Qt::WindowMinimized);
        clearMinimisedStart(*this);
        reportShownState();
    }
    show();
    raise();
    activateWindow();
}

void MainWindow::showAgain()
{
    if (!isVisible() || isMinimized())
        show();
}
