// Times the window with the task list its folder's hourwick.ini holds: the
// start (creating the window, reading the file, showing and applying it), a
// Stop (fold, save, log line) and the end (the last save). Prints the three
// figures in milliseconds. Usage: big_list_probe FOLDER
#include "IdleSourceFactory.h"
#include "LocalClock.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "QtPrompts.h"
#include "QtWavePlayer.h"
#include "TickTimer.h"
#include "TrayIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: big_list_probe FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QtPrompts prompts;
    TrayIcon tray(programIcon());
    const std::unique_ptr<IdleSource> idle = createIdleSource();
    QtWavePlayer player(folder);

    const std::filesystem::path folderPath(folder.toStdU16String());
    const Services services{
        .resourceDirectory = folderPath,
        .dataDirectory = folderPath,
        .prompts = &prompts,
        .tray = &tray,
        .idle = idle.get(),
        .player = &player,
        .timers = TickTimer::create,
        .localTime = [] { return LocalTime{2026, 12, 30, 12, 0, 0}; },
        .localTimeAt = localTimeAt,
        .codePage = CodePageConverter::system(),
        .timeSeparator = ":",
        .openUrl = {},
    };

    QElapsedTimer clock;
    clock.start();
    auto session = std::make_unique<Session>(services);
    auto window = std::make_unique<MainWindow>(*session, services);
    window->show();
    // As the program's start: the tray and the first showing's end a turn later.
    tray.lookForTray();
    session->finishFirstShowing();
    QCoreApplication::processEvents();
    const double startMs = clock.nsecsElapsed() / 1e6;

    window->findChild<QAbstractButton *>(QStringLiteral("SBStart"))->click();
    QCoreApplication::processEvents();
    clock.restart();
    window->findChild<QAbstractButton *>(QStringLiteral("SBStop"))->click();
    QCoreApplication::processEvents();
    const double stopMs = clock.nsecsElapsed() / 1e6;

    clock.restart();
    window->close();
    window.reset();
    session.reset();
    const double endMs = clock.nsecsElapsed() / 1e6;
    std::printf("%.1f %.1f %.1f\n", startMs, stopMs, endMs);
    return 0;
}
