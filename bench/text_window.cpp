// A second reference for the start-up benchmark: a bare Qt Widgets window that
// shows one line of text in a layout, so that, as every window whose controls
// are measured, it loads its font and lays the text out before it is mapped.
// A label sized by hand is mapped first and loads the font only to paint.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window with text"));
    QVBoxLayout layout(&window);
    QLabel text(QStringLiteral("00:00"));
    layout.addWidget(&text);
    window.resize(334, 293);
    window.show();
    return app.exec();
}
