#include "MainWindow.h"

#include "ComboRowHeight.h"
#include "ControlTable.h"
#include "DisplayLabel.h"
#include "LanguageMenu.h"
#include "LinkLabel.h"
#include "NotificationArea.h"
#include "ProgramIdentity.h"
#include "Prompts.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include <array>
#include <cmath>
#include <type_traits>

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
                 std::filesystem::path(m_services.dataDirectory.toStdU16String()),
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

QWidget *MainWindow::createControl(const ControlRow &row)
{
    switch (row.kind) {
    case Kind::Spacer: {
        auto *spacer = new QWidget(this);
        spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
        return spacer;
    }
    case Kind::Display:
        return new DisplayLabel(QStringLiteral(" 00:00 "), this);
    case Kind::SpeedButton:
        return new SpeedButton(QString(), this);
    case Kind::Label:
        return new QLabel(this);
    case Kind::ComboBox:
        return new QComboBox(this);
    case Kind::LinkLabel:
        return new LinkLabel(QString(), this);
    case Kind::CheckBox:
        return new QCheckBox(this);
    case Kind::SpinEdit:
        break;
    }
    return new SpinEdit(10, 1000, this);
}

void MainWindow::setTexts(const LanguageTable &table)
{
    for (const ControlRow &row : ControlTable) {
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
    for (const ControlRow &row : ControlTable) {
        QWidget *control = createControl(row);
        control->setObjectName(QLatin1String(row.name));
        place(control, row.left, row.top, row.width, row.height);
        if (row.fontPixels)
            control->setFont(verdana(row.fontPixels));
    }
    // The design texts are the English ones.
    setTexts(LanguageTables::build().LangTableEn);

    const auto control = [this](auto *&member, const char *name) {
        member = findChild<std::remove_reference_t<decltype(*member)> *>(QLatin1String(name));
    };
    control(JvLabelDisplay, "JvLabelDisplay");
    control(SBStart, "SBStart");
    control(SBStop, "SBStop");
    control(SBHide, "SBHide");
    control(SBTaskAdd, "SBTaskAdd");
    control(SBTaskDelete, "SBTaskDelete");
    control(SBTaskNull, "SBTaskNull");
    control(LabelTime, "LabelTime");
    control(LabelTimeHeader, "LabelTimeHeader");
    control(ComboBoxTask, "ComboBoxTask");
    control(JvStaticText1, "JvStaticText1");
    control(CheckBoxTictac, "CheckBoxTictac");
    control(CheckBInactive, "CheckBInactive");
    control(CheckBNotification, "CheckBNotification");
    control(SpinEditInactive, "SpinEditInactive");
    control(SpinEditNotification, "SpinEditNotification");
    control(StaticTextLogFile, "StaticTextLogFile");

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

    LabelTime->setText(QStringLiteral("00:00:00"));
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

    SpinEditInactive->setValue(120);
    SpinEditNotification->setValue(180);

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
    m_services.prompts = &m_unattended;
    if (m_session.tracker().isRunning())
        m_session.SBStopClick();
    close();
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
    for (const auto &[box, control] : checkBoxes())
        control->setChecked(m_session.isChecked(box));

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

    const QString display = QString::fromStdString(tracker.displayText());
    if (JvLabelDisplay->text() != display)
        JvLabelDisplay->setText(display);
    const QString total = QString::fromStdString(tracker.totalText());
    if (LabelTime->text() != total) {
        LabelTime->setText(total);
        LabelTime->adjustSize();
    }

    PopupMenu1->setCheckedLanguage(m_session.checkedLanguage());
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

std::array<std::pair<Session::CheckBox, QCheckBox *>, 3> MainWindow::checkBoxes() const
{
    return {{{Session::CheckBox::Inactive, CheckBInactive},
             {Session::CheckBox::Tictac, CheckBoxTictac},
             {Session::CheckBox::Notification, CheckBNotification}}};
}

SpinEdit *MainWindow::spinEdit(Spin spin) const
{
    return spin == Spin::Inactive ? SpinEditInactive : SpinEditNotification;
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
    // Straight into the notification area when there is one: a window
    // minimised before the window manager has taken it keeps that state in
    // the toolkit and would come back minimised at the next restore. One that
    // the window manager still maps from the request it had not handled yet
    // comes up minimised, not on the screen.
    if (m_services.tray->isAvailable()) {
        m_minimisedToTray = true;
        markMinimisedStart(*this);
        hide();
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
