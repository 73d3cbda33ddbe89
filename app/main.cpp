#include "ActivityLog.h"
#include "BusCallLimit.h"
#include "CommandConsole.h"
#include "CommandLine.h"
#include "ControlCommandLine.h"
#include "ControlService.h"
#include "DeferredIdleSource.h"
#include "DesktopSession.h"
#include "EndingDeadline.h"
#include "FileSizeLimit.h"
#include "FileStore.h"
#include "FontWarmup.h"
#include "FramePlacement.h"
#include "IdleSourceFactory.h"
#include "LocalClock.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "ProgramIdentity.h"
#include "ProgramPlaces.h"
#include "QtPrompts.h"
#include "QtWavePlayer.h"
#include "ReportCommand.h"
#include "RunRecord.h"
#include "SessionBus.h"
#include "SessionControl.h"
#include "SettingsFile.h"
#include "SingleInstanceGuard.h"
#include "TerminationSignals.h"
#include "TickTimer.h"
#include "TimeSeparator.h"
#include "ToolkitTranslation.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>

namespace {

// The single-instance mark: one copy per user session.
constexpr char InstanceMark[] = "Hourwick_Semaphore";

// How long the session bus may take to let the program in, so that the
// window is shown within two seconds whatever the bus does.
constexpr std::chrono::milliseconds BusAnswerWait(1000);

QString toQString(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.u16string());
}

// Where this copy keeps its files. What an installation puts beside the
// program comes from data/CMakeLists.txt (data/windows/ on Windows).
ProgramPlaces currentPlaces()
{
    return thisCopysPlaces(QCoreApplication::applicationDirPath().toStdU16String(),
                           {HOURWICK_RESOURCEDIR_FROM_BINDIR, HOURWICK_INSTALLATION_MARK});
}

// A report from the log: no window, no single-instance guard, no file written.
int printReport(const std::vector<std::string_view> &arguments, CommandConsole &console)
{
    char programName[] = "hourwick";
    char *toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    // Only for the program's own folder.
    QCoreApplication app(toolkitArgc, toolkitArgv);
    return runReport(arguments, localToday(), currentPlaces().data / ActivityLog::FileName,
                     console.output(), console.errors());
}

// What the installation's scripts ask: no window, no single-instance guard
// taken, no file written.
int answerQuery(InstallationQuery query, CommandConsole &console)
{
    if (query == InstallationQuery::Running)
        return SingleInstanceGuard::isHeld(InstanceMark) ? 0 : 1;
    char programName[] = "hourwick";
    char *toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    // Only for the program's own folder.
    QCoreApplication app(toolkitArgc, toolkitArgv);
    console.output() << FileStore::pathText(currentPlaces().data) << "\n";
    return 0;
}

// A command for the running copy, or for the start at login: no window, no
// single-instance guard.
int runControl(const ControlRequest &request, CommandConsole &console)
{
    char programName[] = "hourwick";
    char *toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    // For the channel to the running copy and the program's own file.
    QCoreApplication app(toolkitArgc, toolkitArgv);
    const ControlContext context{
        .appId = HOURWICK_APP_ID,
        .name = ProgramIdentity::Name,
        .instanceMark = InstanceMark,
        .program = QCoreApplication::applicationFilePath().toStdU16String(),
        .dataDirectory = currentPlaces().data,
        .resourceDirectory = currentPlaces().resources,
    };
    return runControlRequest(request, context, console.output(), console.errors());
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<std::string> answer = commandLineAnswer(argc, argv)) {
        CommandConsole console;
        console.output() << *answer;
        return 0;
    }
    if (const std::optional<InstallationQuery> query = installationQuery(argc, argv)) {
        CommandConsole console;
        return answerQuery(*query, console);
    }
    if (const std::optional<std::vector<std::string_view>> arguments =
            reportArguments(argc, argv)) {
        CommandConsole console;
        return printReport(*arguments, console);
    }
    if (const std::optional<ControlRequest> request = controlRequest(argc, argv)) {
        CommandConsole console;
        return runControl(*request, console);
    }

    // Decided before anything else exists: a second copy creates no window,
    // no tray icon and touches no file.
    SingleInstanceGuard guard(InstanceMark);

    // Before the toolkit, which connects to the bus without a limit as it starts.
    if (SessionBus::ask(BusAnswerWait) == SessionBus::Answer::Silent) {
        std::fputs("hourwick: the session bus does not answer; Hourwick runs without it (no "
                   "commands from outside, no desktop notifications)\n",
                   stderr);
        SessionBus::disregard();
    }
    startFontWarmup();
    // The toolkit gets no argument of ours, so none of its options (-reverse,
    // -style, ...) changes the program.
    char programName[] = "hourwick";
    char *toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    const std::unique_ptr<QApplication> application = openDesktopSession(toolkitArgc, toolkitArgv);
    QApplication &app = *application;
    if (guard.anotherCopyIsRunning()) {
        ToolkitTranslation::ensureLoaded();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Message"),
                        QStringLiteral("Hourwick It is already running"), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    QApplication::setApplicationName(QString::fromLatin1(ProgramIdentity::Name));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramIdentity::Version));
    // Ties the window to the desktop entry, for its icon and name on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(HOURWICK_APP_ID));

    const ProgramPlaces places = currentPlaces();
    // Half-written files of a copy that crashed; no other copy writes now.
    for (const std::string_view name :
         {SettingsFile::FileName, ActivityLog::FileName, RunRecord::FileName})
        FileStore::removeLeftoverTemporaries(places.data / name);

    keepRunningAtFileSizeLimit();
    QtPrompts prompts;
    TrayIcon tray;
    // Linux's idle module is kept with the sound module.
    DeferredIdleSource idle([&places] { return createIdleSource(places.resources); });
    QtWavePlayer player(toQString(places.resources));
    const Services services{
        .resourceDirectory = places.resources,
        .dataDirectory = places.data,
        .prompts = &prompts,
        .tray = &tray,
        .idle = &idle,
        .player = &player,
        .timers = TickTimer::create,
        .localTime = localNow,
        .localTimeAt = localTimeAt,
        .codePage = CodePageConverter::system(),
        .timeSeparator = userTimeSeparator(),
    };
    Session session(services);
    MainWindow window(session, services, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    prompts.setOwner(&window);
    // The window hides into the notification area; only its close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &MainWindow::closed, &app, &QCoreApplication::quit);
    // A desktop session that ends, or a signal to end, keeps a run that is on
    // as Stop does, then closes the window, within a few seconds whatever happens.
    TerminationSignals termination;
    const auto endWithoutAsking = [&window] {
        limitEnding(5);
        window.endWithoutAsking();
    };
    QObject::connect(&termination, &TerminationSignals::received, &window, endWithoutAsking);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, endWithoutAsking);
    FramePlacement placement(window);
    placement.centreOnScreen();
    window.show();
    // The other copies of the program reach this one through the session, as
    // the window's gestures do; until its service is up they find none running.
    SessionControl control(session);
    std::unique_ptr<ControlService> service;
    // What the window needs not to be mapped comes a turn of the event loop
    // after its first showing: the bus, the tray, the idle source and the
    // crash record each take a round trip or more, and the icon's image is
    // read and handed to the window manager, which shows a change of it.
    QTimer::singleShot(0, &control, [&] {
        const QIcon icon = programIcon();
        QApplication::setWindowIcon(icon);
        limitSessionBusCalls();
        tray.lookForTray(icon);
        session.finishFirstShowing();
        idle.create();
        service = offerControlService(
            HOURWICK_APP_ID,
            [&control](const ControlOrder &order, const ControlService::Answer &answer) {
                control.carryOut(order, answer);
            },
            control.state());
        if (service)
            QObject::connect(&control, &SessionControl::stateChanged, &control,
                             [&control, &service] { service->setState(control.state()); });
    });
    app.exec();
    return 0;
}
