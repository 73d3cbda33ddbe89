#include "Session.h"

#include "CaseFold.h"
#include "NotificationArea.h"
#include "SessionView.h"
#include "TaskListCommands.h"
#include "TickTimer.h"
#include "TimeFormat.h"
#include "TimeSeparator.h"

#include <QDateTime>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QString fromUtf8(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

LocalTime localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

} // namespace

Session::Session(Services services, SessionView &view, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_view(view),
      m_codePage(CodePageConverter::system()),
      m_log(dataFile(ActivityLog::FileName), m_codePage, userTimeSeparator()),
      JvAppIniFileStorage1(dataFile(SettingsFile::FileName)), JvFormStorage1(JvAppIniFileStorage1),
      m_runRecord(dataFile(RunRecord::FileName)), m_attention(*this, *m_services.idle),
      JvWavePlayer1(*m_services.player)
{
    JvTimer1 = new TickTimer(1000ms, this);
    JvTimer1->setObjectName(QStringLiteral("JvTimer1"));
    connect(JvTimer1, &TickTimer::timeout, this, &Session::JvTimer1Timer);
    TrayIcon1 = m_services.tray;
    TrayIcon1->show();
    connect(TrayIcon1, &NotificationArea::clicked, this, &Session::TrayIcon1Click);
    connect(TrayIcon1, &NotificationArea::balloonClicked, this, &Session::TrayIcon1BalloonClick);

    // The settings are read now and applied at the first showing.
    m_settingsLoadError = JvAppIniFileStorage1.load();
    // A run that a crash cut short is kept before anything is shown.
    if (!m_settingsLoadError)
        m_recovery = RunRecovery::recover(m_runRecord, JvAppIniFileStorage1, m_log, localNow());

    JvTimerInactine = new TickTimer(600000ms, this);
    JvTimerInactine->setObjectName(QStringLiteral("JvTimerInactine"));
    connect(JvTimerInactine, &TickTimer::timeout, this, &Session::JvTimerInactineTimer);
    switchTimers();
}

Session::~Session()
{
    TrayIcon1->hide();
}

void Session::FormCreate()
{
    m_tracker.showElapsedTime(0);
    m_languages = LanguageTables::build();
    m_messages = MessageTable();
    emit stateChanged();
}

void Session::FormShow()
{
    if (!m_shownBefore && m_settingsLoadError)
        reportErrorLater(QString::fromStdString(*m_settingsLoadError));
    const bool first = !m_shownBefore;
    m_shownBefore = true;
    if (JvFormStorage1.isActive())
        JvFormStorage1.applySettings(*this);
    if (first)
        tellRecovery();
}

void Session::tellRecovery()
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

void Session::FormClose()
{
    // A run still on is neither folded in nor logged.
    m_runRecord.remove();
    if (JvFormStorage1.isActive())
        JvFormStorage1.storeSettings(*this);
}

std::optional<QString> Session::FormDestroy()
{
    if (JvFormStorage1.isActive() && !JvFormStorage1.storedSinceApply())
        JvFormStorage1.storeSettings(*this);
    if (const FileStore::Error error = JvAppIniFileStorage1.write())
        return QString::fromStdString(*error);
    return std::nullopt;
}

void Session::JvFormStorage1RestorePlacement()
{
    ShowTaskTotal();
    if (m_checkedLanguage == Language::En)
        ApplyLanguage("en");
    if (m_checkedLanguage == Language::Uk)
        ApplyLanguage("uk");
    if (m_checkedLanguage == Language::Ru)
        ApplyLanguage("ru");
}

void Session::SBStartClick()
{
    m_tracker.start();
    const CodePageText *line = m_tracker.tasks().selectedLine();
    m_runRecord.begin(m_tracker.tasks().selectedIndex(), line ? line->bytes() : std::string(),
                      localNow());
    JvWavePlayer1.start(programFile("timer.wav").string(), m_tictacChecked);
    switchTimers();
    emit stateChanged();
}

void Session::JvTimer1Timer()
{
    if (!m_tracker.tick())
        return;
    m_runRecord.tick(m_tracker.elapsedSeconds());
    emit stateChanged();
    TrayIcon1->setHint(toText(m_tracker.currentTaskName()) + QStringLiteral(": ") +
                       QString::fromStdString(m_tracker.displayText()));
    m_attention.NotificationCheck();
    // May stop the run inside this tick.
    m_attention.InactivityCheck();
}

bool Session::SBStopClick()
{
    const Tracker::Fold fold = m_tracker.stop();
    switchTimers();
    JvWavePlayer1.stop();
    // Whatever goes wrong below is shown over a window that already shows the stop.
    emit stateChanged();
    // A failed settings write does not cost the run its log line: the run is
    // already in the list and reaches the file with the next successful save.
    const bool saved = saveSettings();
    const bool logged = AppendLogLine(fold.taskName, fold.runSeconds, fold.newTotal);
    m_runRecord.remove();
    return saved && logged;
}

void Session::JvLabelDisplayDblClick()
{
    if (m_tracker.isRunning())
        SBStopClick();
    else
        SBStartClick();
}

void Session::switchTimers()
{
    const RunControls c = controls();
    JvTimer1->setEnabled(c.tickTimerEnabled);
    JvTimerInactine->setEnabled(c.reminderEnabled);
}

bool Session::saveSettings()
{
    JvFormStorage1.storeSettings(*this);
    const FileStore::Error error = JvAppIniFileStorage1.write();
    if (error)
        m_view.reportError(QString::fromStdString(*error));
    return !error;
}

bool Session::AppendLogLine(const CodePageText &taskText, std::int32_t runSeconds,
                            std::int32_t totalSeconds)
{
    const FileStore::Error error = m_log.append(taskText, runSeconds, totalSeconds, localNow());
    if (error)
        m_view.reportError(QString::fromStdString(*error));
    return !error;
}

void Session::ShowTaskTotal()
{
    m_tracker.showTaskTotal();
    emit stateChanged();
}

void Session::ComboBoxTaskChange(int index)
{
    m_tracker.tasks().select(index);
    ShowTaskTotal();
}

void Session::SBTaskAddClick()
{
    const std::optional<QString> typed = m_view.askText(fromUtf8(m_messages.MsgNewTaskCaption),
                                                        fromUtf8(m_messages.MsgNewTaskPrompt));
    if (!typed)
        return;
    // Duplicates are found ignoring letter case in every script, Cyrillic included.
    const auto key = [this](const CodePageText &line) { return foldCase(m_codePage.toUtf8(line)); };
    if (TaskListCommands::add(m_tracker.tasks(), m_codePage.fromUtf8(typed->toStdString()), key))
        ShowTaskTotal();
}

void Session::SBTaskDeleteClick()
{
    if (m_tracker.tasks().selectedIndex() == TaskList::NoSelection)
        return;
    if (m_view.askYesNo(fromUtf8(m_messages.MsgDeleteText), fromUtf8(m_messages.MsgDeleteCaption)))
        TaskListCommands::removeSelected(m_tracker.tasks());
    ShowTaskTotal();
}

void Session::SBTaskNullClick()
{
    if (m_tracker.tasks().selectedIndex() == TaskList::NoSelection)
        return;
    if (!m_view.askYesNo(fromUtf8(m_messages.MsgResetText), fromUtf8(m_messages.MsgResetCaption)))
        return;
    const std::optional<CodePageText> logged = TaskListCommands::resetSelected(m_tracker.tasks());
    if (!logged)
        return;
    // A kept run of this task that could not be saved is reset with it.
    if (const auto run = m_runRecord.read(); run && run->line == m_tracker.tasks().selectedIndex())
        m_runRecord.remove();
    ShowTaskTotal();
    AppendLogLine(*logged, 0, 0);
}

void Session::CheckBoxTictacClick()
{
    JvWavePlayer1.boxClicked(m_tracker.isRunning(), m_tictacChecked);
}

void Session::LanguageClick(Language language)
{
    switch (language) {
    case Language::En:
        ApplyLanguage("en");
        break;
    case Language::Uk:
        ApplyLanguage("uk");
        break;
    case Language::Ru:
        ApplyLanguage("ru");
        break;
    }
    m_checkedLanguage = language;
    emit stateChanged();
}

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

void Session::RestoreMainWindow()
{
    // Showing the window while the storage is active would put the last saved
    // state back; a window brought back keeps the state it has.
    JvFormStorage1.setActive(false);
    m_view.bringBack();
    JvFormStorage1.setActive(true);
}

void Session::ShowBalloon(const QString &title, const QString &text)
{
    TrayIcon1->showBalloon(title, text);
}

QStringList Session::taskTexts() const
{
    QStringList texts;
    texts.reserve(m_tracker.tasks().size());
    for (const CodePageText &line : m_tracker.tasks().lines())
        texts << toText(line);
    return texts;
}

void Session::reportErrorLater(const QString &text)
{
    // Reported once the showing under way is done.
    QTimer::singleShot(0, this, [this, text] { m_view.reportError(text); });
}

QString Session::toText(const CodePageText &text) const
{
    return QString::fromStdString(m_codePage.toUtf8(text));
}

std::filesystem::path Session::programFile(std::string_view name) const
{
    return m_services.programDirectory / name;
}

std::filesystem::path Session::dataFile(std::string_view name) const
{
    return m_services.dataDirectory / name;
}

bool Session::isChecked(CheckBox box) const
{
    switch (box) {
    case CheckBox::Inactive:
        return m_inactiveChecked;
    case CheckBox::Tictac:
        return m_tictacChecked;
    case CheckBox::Notification:
        break;
    }
    return m_notificationChecked;
}

void Session::setChecked(CheckBox box, bool checked)
{
    if (isChecked(box) == checked)
        return;
    switch (box) {
    case CheckBox::Inactive:
        m_inactiveChecked = checked;
        break;
    case CheckBox::Tictac:
        m_tictacChecked = checked;
        CheckBoxTictacClick();
        break;
    case CheckBox::Notification:
        m_notificationChecked = checked;
        break;
    }
    emit stateChanged();
}

std::vector<CodePageText> Session::taskLines() const
{
    return m_tracker.tasks().lines();
}

void Session::setTaskLines(std::vector<CodePageText> lines)
{
    m_tracker.tasks().setLines(std::move(lines));
    emit stateChanged();
}

int Session::taskIndex() const
{
    return m_tracker.tasks().selectedIndex();
}

void Session::setTaskIndex(int index)
{
    m_tracker.tasks().select(index);
    emit stateChanged();
}

int Session::spinValue(Spin spin) const
{
    return m_view.spinValue(spin);
}

void Session::setSpinValue(Spin spin, double value)
{
    m_view.setSpinValue(spin, value);
}

bool Session::isLanguageChecked(Language language) const
{
    return m_checkedLanguage == language;
}

void Session::setLanguageChecked(Language language, bool checked)
{
    // One radio group, in which no item may be checked as well.
    if (checked)
        m_checkedLanguage = language;
    else if (m_checkedLanguage == language)
        m_checkedLanguage.reset();
    emit stateChanged();
}

StoredControls::WindowState Session::storedWindowState() const
{
    return m_view.shownState();
}

void Session::applyWindowState(WindowState state)
{
    m_view.applyShownState(state);
}

void Session::postMinimise()
{
    QTimer::singleShot(0, this, [this] { m_view.minimise(); });
}

void Session::restorePlacement()
{
    JvFormStorage1RestorePlacement();
}

void Session::reportError(const std::string &text)
{
    reportErrorLater(QString::fromStdString(text));
}

bool Session::notificationChecked() const
{
    return m_notificationChecked;
}

double Session::notificationPeriod() const
{
    return m_view.spinValue(Spin::Notification);
}

bool Session::inactivityChecked() const
{
    return m_inactiveChecked;
}

double Session::inactivityTimeout() const
{
    return m_view.spinValue(Spin::Inactive);
}

bool Session::isRunning() const
{
    return m_tracker.isRunning();
}

std::int32_t Session::elapsedSeconds() const
{
    return m_tracker.elapsedSeconds();
}

std::string Session::taskName() const
{
    return m_codePage.toUtf8(m_tracker.currentTaskName());
}

std::string Session::displayText() const
{
    return m_tracker.displayText();
}

const MessageTable &Session::messages() const
{
    return m_messages;
}

void Session::balloon(const std::string &title, const std::string &text)
{
    ShowBalloon(fromUtf8(title), fromUtf8(text));
}

void Session::bringWindowBack()
{
    RestoreMainWindow();
}

bool Session::stopRun()
{
    return SBStopClick();
}

bool Session::isWindowShowing() const
{
    return m_view.isShowing();
}

void Session::showWindowAgain()
{
    m_view.showAgain();
}
