/*
 * Checks the texts a tray icon shows and how long its balloons stay. The text tests call the
 * cutting functions directly, then follow a hint through TrayIcon to the shown tip, which stays
 * empty until lookForTray has run. The balloon tests hand the icon a clock variable and fire its
 * timer themselves, so five seconds pass without waiting.
 */
#include "TrayIcon.h"
#include "TrayTexts.h"

#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

class TstTrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void tipIsTheHintBeforeTheBarCutTo127()
    {
        QCOMPARE(TrayTexts::tip(QStringLiteral("Fix: 00:05")), QStringLiteral("Fix: 00:05"));
        QCOMPARE(TrayTexts::tip(QStringLiteral("Fix|ed: 00:05")), QStringLiteral("Fix"));
        QCOMPARE(TrayTexts::tip(QStringLiteral("|x")), QString());
        QCOMPARE(TrayTexts::tip(QString(200, u'a')), QString(127, u'a'));
        // The emoji takes two UTF-16 units, which makes 128 in all. A cut at 127 would leave half
        // of it, so the whole character goes and 126 units stay.
        QCOMPARE(TrayTexts::tip(QString(126, u'a') + QStringLiteral("😀")), QString(126, u'a'));
        // Here the emoji ends exactly at 125 + 2 = 127, so it stays and only the b is dropped.
        QCOMPARE(TrayTexts::tip(QString(125, u'a') + QStringLiteral("😀b")).size(), 127);
    }

    void balloonTextsAreCut()
    {
        QCOMPARE(TrayTexts::cut(QString(100, u't'), TrayTexts::TitleLength), QString(63, u't'));
        QCOMPARE(TrayTexts::cut(QString(300, u'x'), TrayTexts::TextLength), QString(255, u'x'));
        QCOMPARE(TrayTexts::cut(QStringLiteral("short"), 63), QStringLiteral("short"));
    }

    void iconTipFollowsTheHint()
    {
        TrayIcon icon;
        icon.lookForTray(QIcon{});
        QCOMPARE(icon.shownTip(), QString());
        icon.setHint(QStringLiteral("Task|with bar: 00:07"));
        QCOMPARE(icon.hint(), QStringLiteral("Task|with bar: 00:07"));
        QCOMPARE(icon.shownTip(), QStringLiteral("Task"));
        icon.setHint(QString(300, u'h'));
        // Only the shown tip is cut; hint() gives back the full text.
        QCOMPARE(icon.hint().size(), 300);
        QCOMPARE(icon.shownTip(), QString(127, u'h'));
    }

    // The start looks for the tray only once the window is up: what was
    // asked for before is there when the icon is made.
    void theIconComesWithWhatWasAskedBeforeTheTrayWasLookedFor()
    {
        TrayIcon icon;
        icon.setHint(QStringLiteral("Report: 00:07|the rest"));
        icon.show();
        QVERIFY(!icon.isAvailable());
        QCOMPARE(icon.shownTip(), QString());
        icon.lookForTray(QIcon{});
        QCOMPARE(icon.shownTip(), QStringLiteral("Report: 00:07"));
    }

    // The removal is timed by the icon's clock: a timer that wakes early
    // removes nothing, one that wakes on time removes all balloons, and a
    // newer balloon restarts the 5000 ms.
    void balloonsGo5000msAfterTheLatest()
    {
        TrayIcon::TimePoint now{};
        TrayIcon icon([&now] { return now; });
        // The timer is reached as a child object by its name, so renaming it in TrayIcon breaks
        // these tests.
        auto *timer = icon.findChild<QTimer *>(QStringLiteral("balloonTimer"));
        QVERIFY(timer);
        // A coarse timer, Qt's default, may be off by 5 percent, which is 250 ms here.
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Emits the timer's signal by hand, which runs the connected code without waiting for the
        // interval.
        const auto wake = [timer] { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); };

        icon.showBalloon(QStringLiteral("first"), QStringLiteral("text"));
        QVERIFY(icon.hasBalloons());
        QCOMPARE(timer->interval(), 5000);
        now += 3000ms;
        icon.showBalloon(QStringLiteral("second"), QStringLiteral("text"));
        QCOMPARE(timer->interval(), 5000);

        // The clock now stands at 7999 ms and the latest balloon goes at 3000 + 5000 = 8000 ms, so
        // the early wake-up sets the timer again for the 1 ms left.
        now += 4999ms;
        wake();
        QVERIFY(icon.hasBalloons());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1);

        now += 1ms;
        wake();
        QVERIFY(!icon.hasBalloons());
        QVERIFY(!timer->isActive());
    }

    void removingTheIconTakesTheBalloonsAway()
    {
        TrayIcon::TimePoint now{};
        TrayIcon icon([&now] { return now; });
        icon.showBalloon(QStringLiteral("title"), QStringLiteral("text"));
        icon.hide();
        QVERIFY(!icon.hasBalloons());
        // A timer left running would wake later for balloons that are already gone.
        QVERIFY(!icon.findChild<QTimer *>(QStringLiteral("balloonTimer"))->isActive());
    }
};

QTEST_MAIN(TstTrayIcon)
#include "tst_trayicon.moc"
