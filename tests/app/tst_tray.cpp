/*
 * Checks how the window and its tray icon work together: the tip text, hiding, minimising,
 * restoring, and the minimised state kept in hourwick.ini. The tests emit the icon's signals on
 * f.tray themselves and read its hint back from there. Several add a task named "Unsaved" as a
 * probe: it lives only in the combo box, so a showing that reapplies the stored list would drop
 * it, and two rows after a restore prove that this did not happen.
 */
#include "WindowFixture.h"


#include <QComboBox>
#include <QFile>
#include <QLabel>

class TstTray : public QObject
{
    Q_OBJECT

    static int lines(WindowFixture &f) { return f.control<QComboBox>("ComboBoxTask")->count(); }

    // Replaces any answers still queued, and does so before the click because the prompt is
    // answered during it.
    static void addTask(WindowFixture &f, const QString &name)
    {
        f.prompts.textAnswers = {name};
        f.click("SBTaskAdd");
    }

private slots:
    void iconLivesWithTheWindowAndStartsWithoutTip()
    {
        WindowFixture f;
        f.create();
        QVERIFY(f.tray.shown);
        QCOMPARE(f.tray.hint(), QString());
        f.end();
        QVERIFY(!f.tray.shown);
    }

    void tipFollowsTheTicksAndStaysAfterStop()
    {
        WindowFixture f;
        f.show();
        f.click("SBStart");
        QCOMPARE(f.tray.hint(), QString()); // Start leaves it as it was
        f.tick(5);
        QCOMPARE(f.tray.hint(), QStringLiteral("My work: 00:05"));
        f.click("SBStop");
        QCOMPARE(f.tray.hint(), QStringLiteral("My work: 00:05"));
        f.prompts.textAnswers = {QStringLiteral("Робота")};
        f.click("SBTaskAdd");
        f.click("SBStart");
        // One tick is enough to replace the old task's tip, with the new task's own time.
        f.tick();
        QCOMPARE(f.tray.hint(), QStringLiteral("Робота: 00:01"));
    }

    void hideThenRestoreKeepsWhatWasNotSaved()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.click("SBStart");
        f.click("SBStop"); // saves one line
        addTask(f, QStringLiteral("Unsaved"));
        f.click("SBHide");
        QVERIFY(!w.isVisible());
        emit f.tray.clicked();
        QVERIFY(w.isVisible());
        QCOMPARE(lines(f), 2);

        // The storage is active again: a showing it does not wrap reapplies.
        w.hide();
        w.show();
        // Only the saved row is back, so the two rows seen above came from the window and not from
        // storage.
        QCOMPARE(lines(f), 1);
    }

    void balloonClickRestoresToo()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        addTask(f, QStringLiteral("Unsaved"));
        f.click("SBHide");
        emit f.tray.balloonClicked();
        QVERIFY(w.isVisible());
        QCOMPARE(lines(f), 2);
    }

    void runGoesOnWhileHidden()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.click("SBStart");
        f.click("SBHide");
        auto *timer = f.tickTimer();
        QVERIFY(timer->isEnabled());
        f.tick();
        f.tick();
        QCOMPARE(f.tray.hint(), QStringLiteral("My work: 00:02"));
        emit f.tray.clicked();
        QVERIFY(w.isVisible());
        QCOMPARE(f.control<QLabel>("JvLabelDisplay")->text(), QStringLiteral("00:02"));
        QVERIFY(timer->isEnabled());
    }

    void minimisingGoesIntoTheTrayAndIsStoredAsMinimised()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        addTask(f, QStringLiteral("Unsaved"));
        w.showMinimized();
        // Polls while events are processed, since the hide need not have happened when
        // showMinimized() returns.
        QTRY_VERIFY(!w.isVisible());
        f.window->close();
        QFile file(f.path("hourwick.ini"));
        f.end();
        // Opened only after end(), so that what the window writes while closing is already in the
        // file.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ShowCmd=2\r\n"));
    }

    void restoreFromTheTrayShowsTheWindowNormal()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        addTask(f, QStringLiteral("Unsaved"));
        w.showMinimized();
        QTRY_VERIFY(!w.isVisible());
        emit f.tray.clicked();
        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
        QCOMPARE(lines(f), 2);
    }

    void withoutATrayHideAndMinimiseOnlyMinimise()
    {
        WindowFixture f;
        f.tray.available = false;
        MainWindow &w = f.show();
        f.click("SBHide");
        QVERIFY(w.isMinimized());
        // Qt counts a minimised window as visible. The wait gives a delayed hide the chance to
        // happen, so the check below would catch it.
        QTest::qWait(20);
        QVERIFY(w.isVisible());
    }

    void storedMinimisedStateStartsInTheTray()
    {
        WindowFixture f;
        {
            // The inner block destroys the QFile, which flushes and closes it before show() brings
            // up the window.
            QFile file(f.path("hourwick.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Form1]\r\nShowCmd=2\r\n");
        }
        MainWindow &w = f.show();
        QTRY_VERIFY(!w.isVisible());
        // Hidden straight away, not minimised first: a window minimised
        // before the window manager has taken it would come back minimised.
        QVERIFY(!w.isMinimized());
        emit f.tray.clicked();
        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
    }
};

QTEST_MAIN(TstTray)
#include "tst_tray.moc"
