// A second reference for the start-up benchmark: a bare Qt Widgets window that
// shows one line of text, so that it loads the fonts as every window with text does.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("00:00"));
    window.setWindowTitle(QStringLiteral("Bare Qt window with text"));
    window.resize(334, 293);
    window.show();
    return app.exec();
}
