// The floor for the start-up and idle benchmarks: a bare Qt Widgets window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(334, 293);
    window.show();
    return app.exec();
}
