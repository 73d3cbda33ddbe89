#include "TickTimer.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A timer on a clock the test moves by hand, with its ticks counted. The
// clock is the only time the timer sees, so what it does depends on no
// machine's speed: the event loop still turns in real time, but no outcome
// depends on how long that takes.
struct HandMovedTimer
{
    explicit HandMovedTimer(std::chrono::milliseconds interval)
        : timer(interval, [this] { return now; })
    {
    }

    TickSchedule::TimePoint now{};
    TickTimer timer;
    QSignalSpy ticks{&timer, &TickTimer::timeout};
};

} // namespace

class TstTickTimer : public QObject
{
    Q_OBJECT

private slots:
    void firstTickOneIntervalAfterEnabling()
    {
        HandMovedTimer f(20ms);
        f.timer.setEnabled(true);
        f.now += 19ms;
        QTest::qWait(60);
        QVERIFY2(f.ticks.isEmpty(), "a tick came before its interval");
        f.now += 1ms;
        QTRY_COMPARE(f.ticks.count(), 1);
        QTest::qWait(60);
        QCOMPARE(f.ticks.count(), 1); // the next one is due a whole interval later
    }

    void queuedLateTickIsDropped()
    {
        HandMovedTimer f(20ms);
        f.timer.setEnabled(true);
        // The tick falls due while the thread is busy; then the timer is disabled.
        f.now += 60ms;
        f.timer.setEnabled(false);
        QTest::qWait(60);
        QCOMPARE(f.ticks.count(), 0);
    }

    void stallGivesNoBurst()
    {
        HandMovedTimer f(20ms);
        f.timer.setEnabled(true);
        f.now += 20ms;
        QTRY_COMPARE(f.ticks.count(), 1);
        f.ticks.clear();
        // Fifteen intervals pass at once, as when the process was stopped.
        f.now += 300ms;
        QTRY_COMPARE(f.ticks.count(), 1);
        QTest::qWait(60);
        QCOMPARE(f.ticks.count(), 1);
    }

    void noTickInsideARunningHandler()
    {
        HandMovedTimer f(10ms);
        int depth = 0;
        int maxDepth = 0;
        int count = 0;
        connect(&f.timer, &TickTimer::timeout, this, [&] {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            // Each tick leaves the next one due at once.
            f.now += 10ms;
            if (++count == 1)
                QTest::qWait(60); // a modal dialog inside a tick handler
            if (count == 3)
                f.timer.setEnabled(false);
            --depth;
        });
        f.timer.setEnabled(true);
        f.now += 10ms;
        QTRY_COMPARE(count, 3);
        QCOMPARE(maxDepth, 1);
    }

    void disableInsideTheHandlerEndsTheTicks()
    {
        HandMovedTimer f(10ms);
        int count = 0;
        connect(&f.timer, &TickTimer::timeout, this, [&] {
            ++count;
            f.timer.setEnabled(false);
        });
        f.timer.setEnabled(true);
        f.now += 10ms;
        QTRY_COMPARE(count, 1);
        f.now += 100ms;
        QTest::qWait(60);
        QCOMPARE(count, 1);
        QVERIFY(!f.timer.isEnabled());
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
