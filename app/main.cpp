#include "FileSizeLimit.h"
#include "FileStore.h"
#include "FontWarmup.h"
#include "IdleTime.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "ProgramIdentity.h"
#include "QtPrompts.h"
#include "QtWavePlayer.h"
#include "SingleInstanceGuard.h"
#include "TerminationSignals.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    // Decided before anything else exists: a second copy creates no window,
    // no tray icon and touches no file.
    SingleInstanceGuard guard("Hourwick_Semaphore");

    startFontWarmup();
    QApplication app(argc, argv);
    if (guard.anotherCopyIsRunning()) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Message"),
                        QStringLiteral("Hourwick It is already running"), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    // Half-written files of a copy that crashed; no other copy writes now.
    for (const char *name : {"hourwick.ini", "log.txt", "hourwick.run"})
        FileStore::removeLeftoverTemporaries(
            std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) / name);

    QApplication::setApplicationName(QString::fromLatin1(ProgramIdentity::Name));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramIdentity::Version));
    QApplication::setApplicationDisplayName(ProgramIdentity::title());
    QApplication::setWindowIcon(programIcon());

    keepRunningAtFileSizeLimit();
    QtPrompts prompts;
    TrayIcon tray(programIcon());
    const std::unique_ptr<IdleSource> idle = createIdleSource();
    QtWavePlayer player(QCoreApplication::applicationDirPath());
    MainWindow window({QCoreApplication::applicationDirPath(), &prompts,
                       [](const QUrl &url) { QDesktopServices::openUrl(url); }, &tray, idle.get(),
                       &player});
    // The window hides into the notification area; only its close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &MainWindow::closed, &app, &QCoreApplication::quit);
    // A desktop session that ends, or a signal to end, keeps a run that is on
    // as Stop does, then closes the window, within a few seconds whatever happens.
    TerminationSignals termination;
    const auto endWithoutAsking = [&window] {
        TerminationSignals::limitEnding(5);
        window.endWithoutAsking();
    };
    QObject::connect(&termination, &TerminationSignals::received, &window, endWithoutAsking);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, endWithoutAsking);
    window.centreOnScreen();
    window.show();
    app.exec();
    return 0;
}
