#include "CommandLine.h"
#include "EndingDeadline.h"
#include "FileSizeLimit.h"
#include "FileStore.h"
#include "FontWarmup.h"
#include "FramePlacement.h"
#include "IdleTime.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "ProgramIdentity.h"
#include "ProgramPlaces.h"
#include "QtPrompts.h"
#include "QtWavePlayer.h"
#include "SingleInstanceGuard.h"
#include "TerminationSignals.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

namespace {

QString toQString(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<std::string> answer = commandLineAnswer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    // Decided before anything else exists: a second copy creates no window,
    // no tray icon and touches no file.
    SingleInstanceGuard guard("Hourwick_Semaphore");

    startFontWarmup();
    // The toolkit gets no argument of ours, so none of its options (-reverse,
    // -style, ...) changes the program.
    char programName[] = "hourwick";
    char *toolkitArgv[] = {programName, nullptr};
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, toolkitArgv);
    if (guard.anotherCopyIsRunning()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Message"),
                        QStringLiteral("Hourwick It is already running"), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    QApplication::setApplicationName(QString::fromLatin1(ProgramIdentity::Name));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramIdentity::Version));
    QApplication::setWindowIcon(programIcon());
    // Ties the window to the desktop entry, for its icon and name on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(HOURWICK_APP_ID));

    // The install layout the build was configured for comes from data/CMakeLists.txt.
    const ProgramPlaces places = programPlaces(
        QCoreApplication::applicationDirPath().toStdU16String(),
        {HOURWICK_INSTALL_BINDIR, HOURWICK_RESOURCEDIR_FROM_BINDIR},
        qgetenv("XDG_DATA_HOME").toStdString(), QDir::homePath().toStdU16String());
    // Half-written files of a copy that crashed; no other copy writes now.
    for (const char *name : {"hourwick.ini", "log.txt", "hourwick.run"})
        FileStore::removeLeftoverTemporaries(places.data / name);

    keepRunningAtFileSizeLimit();
    QtPrompts prompts;
    TrayIcon tray(programIcon());
    const std::unique_ptr<IdleSource> idle = createIdleSource();
    QtWavePlayer player(toQString(places.resources));
    MainWindow window({toQString(places.resources), &prompts,
                       [](const QUrl &url) { QDesktopServices::openUrl(url); }, &tray, idle.get(),
                       &player, toQString(places.data)});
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
    app.exec();
    return 0;
}
