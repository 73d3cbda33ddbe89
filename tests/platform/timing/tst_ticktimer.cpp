#include "TickTimer.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The only time the timer sees: it moves when the test moves it, so what the
// timer does depends on no machine's speed. The event loop still turns in
// real time, but no outcome depends on how long it takes.
struct ManualClock
{
    TickSchedule::TimePoint now{};

    TickTimer::Clock reader()
    {
        return [this] { return now; };
    }
};

} // namespace

class TstTickTimer : public QObject
{
    Q_OBJECT

private slots:
    void firstTickOneIntervalAfterEnabling()
    {
        ManualClock clock;
        TickTimer timer(20ms, clock.reader());
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setEnabled(true);
        clock.now += 19ms;
        QTest::qWait(60);
        QVERIFY2(ticks.isEmpty(), "a tick came before its interval");
        clock.now += 1ms;
        QTRY_COMPARE(ticks.count(), 1);
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 1); // the next one is due a whole interval later
    }

    void queuedLateTickIsDropped()
    {
        ManualClock clock;
        TickTimer timer(20ms, clock.reader());
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setEnabled(true);
        // The tick falls due while the thread is busy; then the timer is disabled.
        clock.now += 60ms;
        timer.setEnabled(false);
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);
    }

    void stallGivesNoBurst()
    {
        ManualClock clock;
        TickTimer timer(20ms, clock.reader());
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setEnabled(true);
        clock.now += 20ms;
        QTRY_COMPARE(ticks.count(), 1);
        ticks.clear();
        // Fifteen intervals pass at once, as when the process was stopped.
        clock.now += 300ms;
        QTRY_COMPARE(ticks.count(), 1);
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 1);
    }

    void noTickInsideARunningHandler()
    {
        ManualClock clock;
        TickTimer timer(10ms, clock.reader());
        int depth = 0;
        int maxDepth = 0;
        int count = 0;
        connect(&timer, &TickTimer::timeout, this, [&] {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            // Each tick leaves the next one due at once.
            clock.now += 10ms;
            if (++count == 1)
                QTest::qWait(60); // a modal dialog inside a tick handler
            if (count == 3)
                timer.setEnabled(false);
            --depth;
        });
        timer.setEnabled(true);
        clock.now += 10ms;
        QTRY_COMPARE(count, 3);
        QCOMPARE(maxDepth, 1);
    }

    void disableInsideTheHandlerEndsTheTicks()
    {
        ManualClock clock;
        TickTimer timer(10ms, clock.reader());
        int count = 0;
        connect(&timer, &TickTimer::timeout, this, [&] {
            ++count;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        clock.now += 10ms;
        QTRY_COMPARE(count, 1);
        clock.now += 100ms;
        QTest::qWait(60);
        QCOMPARE(count, 1);
        QVERIFY(!timer.isEnabled());
    }

    void ticksOnTheMonotonicClockByDefault()
    {
        TickTimer timer(10ms);
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setEnabled(true);
        QVERIFY(ticks.wait(5000));
    }
};

QTEST_GUILESS_MAIN(TstTickTimer)
#include "tst_ticktimer.moc"
