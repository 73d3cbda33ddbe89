// Counts the ticks of the run timer over a stretch of wall time and prints how
// far the count fell behind. Started by bench/tick_drift under full CPU load.
#include "TickTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;

    TickTimer timer(1000ms);
    long long ticks = 0;
    QElapsedTimer wall;
    QObject::connect(&timer, &TickTimer::timeout, [&] {
        ++ticks;
        if (ticks == seconds) {
            const double elapsed = wall.nsecsElapsed() / 1e9;
            std::printf("ticks counted      %lld\n", ticks);
            std::printf("wall seconds       %.3f\n", elapsed);
            std::printf("difference (ticks) %.3f\n", elapsed - static_cast<double>(ticks));
            app.quit();
        }
    });
    wall.start();
    timer.setEnabled(true);
    return app.exec();
}
