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

    void windowManagersHabitsAreTold_data()
    {
        QTest::addColumn<QPoint>("requested");
        QTest::addColumn<QPoint>("actual");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<bool>("misplaced");
        const QPoint wanted(473, 376);
        const QMargins frame(1, 22, 1, 1);
        QTest::newRow("where it was asked") << wanted << wanted << frame << false;
        // The position asked for taken as the frame's corner.
        QTest::newRow("frame put at the client's place")
            << wanted << wanted + QPoint(1, 22) << frame << true;
        QTest::newRow("frame put at the place asked again")
            << QPoint(400, 300) << QPoint(401, 322) << frame << true;
        // Mapped again with the client area at the frame's corner.
        QTest::newRow("client put at the frame's corner")
            << wanted << wanted - QPoint(1, 22) << frame << true;
        QTest::newRow("moved by the user") << wanted << wanted + QPoint(-100, 50) << frame << false;
        QTest::newRow("moved by the user by one pixel")
            << wanted << wanted + QPoint(1, 0) << frame << false;
        QTest::newRow("a request on its way")
            << QPoint(400, 300) << QPoint(400, 300) << frame << false;
        QTest::newRow("no frame") << wanted << wanted + QPoint(1, 22) << QMargins() << false;
    }

    void windowManagersHabitsAreTold()
    {
        QFETCH(QPoint, requested);
        QFETCH(QPoint, actual);
        QFETCH(QMargins, frame);
        QFETCH(bool, misplaced);
        QCOMPARE(misplacedByWindowManager(QPoint(473, 376), requested, actual, frame), misplaced);
    }

    // A window manager that puts a window it maps elsewhere than asked, by
    // the size of its frame, is asked again; the window stays where it was
    // put.
    void aWindowMisplacedByTheFrameIsPutBack_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("frame at the client's place") << QPoint(1, 22);
        QTest::newRow("client at the frame's corner") << QPoint(-1, -22);
    }

    void aWindowMisplacedByTheFrameIsPutBack()
    {
        QFETCH(QPoint, offset);
        PlacedWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QMargins frame(1, 22, 1, 1);
        w.placement.frameKnown(frame);
        const QPoint centred = centredClient(w.window, frame);
        QTRY_COMPARE(w.clientCorner(), centred);
        w.window.setGeometry(QRect(centred + offset, w.window.size()));
        QTRY_COMPARE(w.clientCorner(), centred);
        // Moved by the user afterwards, it stays where the user put it.
        w.window.setGeometry(QRect(centred + QPoint(40, 40), w.window.size()));
        QTest::qWait(50);
        QCOMPARE(w.clientCorner(), centred + QPoint(40, 40));
    }

    // A window manager that tells an empty frame first, then the one it
    // draws: the window is centred with the drawn one, and an empty frame
    // told again (while hidden) changes nothing.
    void anEmptyFrameToldFirstGivesWayToTheDrawnOne()
    {
        PlacedWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.placement.frameKnown(QMargins());
        const QMargins frame(1, 22, 1, 1);
        w.placement.frameKnown(frame);
        QTRY_COMPARE(w.clientCorner(), centredClient(w.window, frame));
        w.window.hide();
        w.placement.frameKnown(QMargins());
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTRY_COMPARE(w.clientCorner(), centredClient(w.window, frame));
    }

    // A window manager that makes the window full screen by itself: the
    // window asks to leave it, and is back at its place.
    void aWindowMadeFullScreenComesBackToItsPlace()
    {
        PlacedWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QMargins frame(4, 27, 4, 4);
        w.placement.frameKnown(frame);
        const QPoint centred = centredClient(w.window, frame);
        QTRY_COMPARE(w.clientCorner(), centred);
        w.window.setWindowState(Qt::WindowFullScreen);
        QTRY_VERIFY(!w.window.isFullScreen());
        QTRY_COMPARE(w.clientCorner(), centred);
        // Put back where it was before the full screen, a while later.
        w.window.setGeometry(QRect(QPoint(0, 0), w.window.size()));
        QTRY_COMPARE(w.clientCorner(), centred);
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
