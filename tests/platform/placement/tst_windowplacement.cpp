#include "WindowPlacement.h"

#include <QScreen>
#include <QTest>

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

    void withoutAWindowManagerThereIsNoFrame()
    {
        QWidget window;
        window.resize(334, 293);
        QCOMPARE(expectedFrameMargins(window), QMargins());
        centreFrameOnScreen(window);
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(window.geometry().center(), area.center());
    }
};

QTEST_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
