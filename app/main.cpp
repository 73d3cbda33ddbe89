#include "FontWarmup.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "ProgramIdentity.h"
#include "QtPrompts.h"
#include "SingleInstanceGuard.h"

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

    QApplication::setApplicationName(QString::fromLatin1(ProgramIdentity::Name));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramIdentity::Version));
    QApplication::setApplicationDisplayName(ProgramIdentity::title());
    QApplication::setWindowIcon(programIcon());

    QtPrompts prompts;
    MainWindow window({QCoreApplication::applicationDirPath(), &prompts,
                       [](const QUrl &url) { QDesktopServices::openUrl(url); }});
    window.centreOnScreen();
    window.show();
    app.exec();
    return 0;
}
