#include "TickTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;

class TstTickTimer : public QObject
{
    Q_OBJECT

private slots:
    void firstTickWithinOneInterval()
    {
        TickTimer timer(100ms);
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QVERIFY(ticks.wait(1000));
        QVERIFY2(clock.elapsed() >= 100, "a tick came before its interval");
        QVERIFY2(clock.elapsed() < 300, "the first tick came late");
    }

    void queuedLateTickIsDropped()
    {
        TickTimer timer(20ms);
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setEnabled(true);
        // The wake-up falls due while the thread is busy; then the timer is disabled.
        std::this_thread::sleep_for(60ms);
        timer.setEnabled(false);
        QTest::qWait(100);
        QCOMPARE(ticks.count(), 0);
    }

    void stallGivesNoBurst()
    {
        TickTimer timer(20ms);
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setEnabled(true);
        QVERIFY(ticks.wait(1000));
        ticks.clear();
        std::this_thread::sleep_for(300ms);
        QTest::qWait(10);
        QCOMPARE(ticks.count(), 1);
    }

    void noTickInsideARunningHandler()
    {
        TickTimer timer(10ms);
        int depth = 0;
        int maxDepth = 0;
        int count = 0;
        connect(&timer, &TickTimer::timeout, this, [&] {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            if (++count == 1)
                QTest::qWait(100); // a modal dialog inside a tick handler
            --depth;
        });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(count >= 3, 2000);
        QCOMPARE(maxDepth, 1);
    }

    void disableInsideTheHandlerEndsTheTicks()
    {
        TickTimer timer(10ms);
        int count = 0;
        connect(&timer, &TickTimer::timeout, this, [&] {
            ++count;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTest::qWait(100);
        QCOMPARE(count, 1);
        QVERIFY(!timer.isEnabled());
    }
};

QTEST_GUILESS_MAIN(TstTickTimer)
#include "tst_ticktimer.moc"
