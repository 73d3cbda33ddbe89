// The floor for a running program: a bare Qt Widgets window whose one line of
// text changes every second, as the display of a run does.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("00:00"));
    window.setWindowTitle(QStringLiteral("Bare Qt window, ticking"));
    window.resize(334, 293);
    int seconds = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, [&window, &seconds] {
        ++seconds;
        window.setText(QStringLiteral("%1:%2")
                           .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    });
    tick.start(1000);
    window.show();
    return app.exec();
}
