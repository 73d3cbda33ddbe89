#include "FramePlacement.h"
#include "WindowPlacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

QRect workArea(const QWidget &window)
{
    return window.screen()->availableGeometry();
}

// Where the client area of a 334 x 293 window lies when the given frame
// around it is centred on the work area.
QPoint centredClient(const QWidget &window, const QMargins &frame)
{
    return centredFramePosition(workArea(window), window.size(), frame) +
           QPoint(frame.left(), frame.top());
}

// A window of the program's size, centred by its placement and shown.
struct PlacedWindow
{
    PlacedWindow()
    {
        window.resize(334, 293);
        placement.centreOnScreen();
        window.show();
    }

    QPoint clientCorner() const { return window.geometry().topLeft(); }

    QWidget window;
    FramePlacement placement{window};
};

} // namespace

class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void frameIsCentredOnTheArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("no window manager")
            << QRect(0, 0, 1280, 1024) << QMargins() << QPoint(473, 365);
        // A title bar of 20 and borders of 1: the frame is 336 x 314.
        QTest::newRow("title bar")
            << QRect(0, 0, 1280, 1024) << QMargins(1, 20, 1, 1) << QPoint(472, 355);
        // A panel of 27 px at the top leaves the area below it.
        QTest::newRow("panel above")
            << QRect(0, 27, 1280, 997) << QMargins(5, 29, 5, 5) << QPoint(468, 362);
        QTest::newRow("second screen")
            << QRect(1280, 0, 800, 600) << QMargins(1, 20, 1, 1) << QPoint(1512, 143);
    }

    void frameIsCentredOnTheArea()
    {
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, corner);
        QCOMPARE(centredFramePosition(area, QSize(334, 293), frame), corner);
    }

    void frameExtentsAreDevicePixels_data()
    {
        QTest::addColumn<QMargins>("device");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMargins>("logical");
        QTest::newRow("1:1") << QMargins(1, 20, 1, 1) << 1.0 << QMargins(1, 20, 1, 1);
        QTest::newRow("scale 2") << QMargins(2, 40, 2, 2) << 2.0 << QMargins(1, 20, 1, 1);
        // A title bar drawn at its own size whatever the scale.
        QTest::newRow("scale 2, frame of odd size")
            << QMargins(1, 37, 1, 0) << 2.0 << QMargins(1, 19, 1, 0);
        QTest::newRow("scale 1.5") << QMargins(3, 30, 3, 3) << 1.5 << QMargins(2, 20, 2, 2);
    }

    void frameExtentsAreDevicePixels()
    {
        QFETCH(QMargins, device);
        QFETCH(qreal, ratio);
        QFETCH(QMargins, logical);
        QCOMPARE(logicalFrameMargins(device, ratio), logical);
    }

    void withoutAWindowManagerTheClientIsCentred()
    {
        QWidget window;
        window.resize(334, 293);
        FramePlacement placement(window);
        placement.centreOnScreen();
        QCOMPARE(window.geometry().center(), workArea(window).center());
    }

    // A window manager that tells the frame only once the window is on the
    // screen: the frame is centred then.
    void aFrameToldLaterCentresTheFrame()
    {
        PlacedWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QMargins frame(0, 41, 0, 0);
        w.placement.frameKnown(frame);
        QTRY_COMPARE(w.clientCorner(), centredClient(w.window, frame));
        QVERIFY(w.clientCorner() != centredClient(w.window, QMargins()));
    }

    // The frame told again (a theme changed, the window came back) moves the
    // window no more: by then the user may have moved it.
    void onlyTheFirstFrameToldMovesTheWindow()
    {
        PlacedWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.placement.frameKnown(QMargins(1, 20, 1, 1));
        QTRY_COMPARE(w.clientCorner(), centredClient(w.window, QMargins(1, 20, 1, 1)));
        const QPoint moved = w.clientCorner() + QPoint(-100, 50);
        w.window.move(w.window.pos() + QPoint(-100, 50));
        QTRY_COMPARE(w.clientCorner(), moved);
        w.placement.frameKnown(QMargins(5, 29, 5, 5));
        QTest::qWait(50);
        QCOMPARE(w.clientCorner(), moved);
    }

    // A window manager that lets go of a hidden window may leave it at its
    // frame's corner; the window stays where the user saw it last, and comes
    // back there.
    void aShownAgainWindowIsWhereItWas_data()
    {
        QTest::addColumn<bool>("minimisedFirst");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised, then hidden") << true;
    }

    void aShownAgainWindowIsWhereItWas()
    {
        QFETCH(bool, minimisedFirst);
        PlacedWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QPoint seen = w.clientCorner() + QPoint(30, -40);
        w.window.move(w.window.pos() + QPoint(30, -40));
        QTRY_COMPARE(w.clientCorner(), seen);

        if (minimisedFirst) {
            w.window.showMinimized();
            QTRY_VERIFY(w.window.isMinimized());
        }
        w.window.hide();
        // As a window manager that lets go of the window at its frame's corner.
        w.window.setGeometry(QRect(seen - QPoint(0, 37), w.window.size()));
        w.window.setWindowState(w.window.windowState() & ~Qt::WindowMinimized);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTRY_COMPARE(w.clientCorner(), seen);
    }
};

QTEST_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
