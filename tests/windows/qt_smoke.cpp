// A window with a Cyrillic caption and label that closes itself: Qt for
// Windows starts, maps a window of the size asked for and draws its text.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Привіт, світе! Съешь же ещё этих мягких булок"));
    label.setWindowTitle(QStringLiteral("Проба Qt"));
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(360, 120);
    label.show();
    // Long enough for the test to see the window, short enough to keep it quick.
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    return app.exec();
}
