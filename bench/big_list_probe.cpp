// Times the window with the task list its folder's hourwick.ini holds: the
// start (creating the window, reading the file, showing and applying it), a
// Stop (fold, save, log line) and the end (the last save), and prints the
// three figures in milliseconds. Given a number of seconds, it lets a run tick
// that long before the Stop and prints, fourth, the CPU milliseconds of the
// whole process meanwhile, from half a second after Start. Usage: big_list_probe FOLDER [SECONDS]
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
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: big_list_probe FOLDER [SECONDS]\n");
        return 2;
    }
    const int runSeconds = argc == 3 ? std::atoi(argv[2]) : 0;
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QtPrompts prompts;
    TrayIcon tray;
    // The idle module is the build's, beside the program.
    const std::unique_ptr<IdleSource> idle = createIdleSource(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) / ".." /
        "app");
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
    };

    QElapsedTimer clock;
    clock.start();
    auto session = std::make_unique<Session>(services);
    auto window = std::make_unique<MainWindow>(*session, services, nullptr);
    window->show();
    // As the program's start: the tray and the first showing's end a turn later.
    tray.lookForTray(programIcon());
    session->finishFirstShowing();
    QCoreApplication::processEvents();
    const double startMs = clock.nsecsElapsed() / 1e6;

    window->findChild<QAbstractButton *>(QStringLiteral("SBStart"))->click();
    QCoreApplication::processEvents();
    double runCpuMs = 0;
    if (runSeconds > 0) {
        // The window drawn anew for the run is Start's, not the ticks'.
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
        app.exec();
        const double before = processCpuMs();
        QTimer::singleShot(runSeconds * 1000, &app, &QCoreApplication::quit);
        app.exec();
        runCpuMs = processCpuMs() - before;
    }
    clock.restart();
    window->findChild<QAbstractButton *>(QStringLiteral("SBStop"))->click();
    QCoreApplication::processEvents();
    const double stopMs = clock.nsecsElapsed() / 1e6;

    clock.restart();
    window->close();
    window.reset();
    session.reset();
    const double endMs = clock.nsecsElapsed() / 1e6;
    if (runSeconds > 0)
        std::printf("%.1f %.1f %.1f %.1f\n", startMs, stopMs, endMs, runCpuMs);
    else
        std::printf("%.1f %.1f %.1f\n", startMs, stopMs, endMs);
    return 0;
}
