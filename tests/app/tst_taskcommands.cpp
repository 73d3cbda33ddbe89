/*
 * Drives the main window through its task buttons and checks the combo box, the time label, the
 * prompts and log.txt. Every test builds its own WindowFixture, so nothing carries over to the
 * next. Order matters within a test: answers go into f.prompts before the click that uses them,
 * and the questions asked pile up in f.prompts.asked. A row reads as the bare name at zero and as
 * "name @ seconds" once time has been counted.
 */
#include "WindowFixture.h"


#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

QStringList items(QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}


// Splits on the line feed alone, so each line keeps its carriage return and the tests can check
// the exact line ending. The empty piece after a final line feed is dropped: "a\r\nb\r\n" gives
// two lines, and an empty file none.
QList<QByteArray> logLines(const QString &path)
{
    QList<QByteArray> lines = fileBytes(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TstTaskCommands : public QObject
{
    Q_OBJECT


private slots:
    void addAsksAndAppends()
    {
        WindowFixture f;
        f.show();
        f.prompts.textAnswers = {QStringLiteral("New")};
        f.click("SBTaskAdd");
        QCOMPARE(f.prompts.asked.size(), size_t(1));
        QCOMPARE(f.prompts.asked[0].caption, QStringLiteral("New task"));
        QCOMPARE(f.prompts.asked[0].text, QStringLiteral("Task"));
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(items(combo), (QStringList{"My work", "New"}));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:00"));
    }

    void addTrimsBlanksAndRefusesWhatCouldNotBeReadBack()
    {
        WindowFixture f;
        f.show();
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        // One answer for each of the nine clicks below. The first is kept, trimmed to "Робота";
        // the next two match existing rows once case and outer spaces are ignored. std::nullopt is
        // no answer at all, unlike the empty QString(). "a @ 5" would read back as task "a" with 5
        // seconds. The last two are refused for their newline and tab, even though that newline
        // stands at the end.
        f.prompts.textAnswers = {QStringLiteral(" Робота "),
                                 QStringLiteral(" РОБОТА "),
                                 QStringLiteral("MY WORK"),
                                 std::nullopt,
                                 QStringLiteral("a @ 5"),
                                 QString(),
                                 QStringLiteral("  "),
                                 QStringLiteral("Fix bug 123\n"),
                                 QStringLiteral("Fix\tbug")};
        for (int i = 0; i < 9; ++i)
            f.click("SBTaskAdd");
        QCOMPARE(items(combo), (QStringList{"My work", "Робота"}));
        // Still the row added first, so the refused "MY WORK" did not move the selection to row 0.
        QCOMPARE(combo->currentIndex(), 1);
    }

    void deleteAsksAndSelectsTheLastLine()
    {
        WindowFixture f;
        f.show();
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        f.prompts.textAnswers = {QStringLiteral("B"), QStringLiteral("C")};
        f.click("SBTaskAdd");
        f.click("SBTaskAdd");
        f.run(61); // C @ 61
        combo->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the signal is sent by hand.
        emit combo->activated(1);

        f.prompts.yesNoAnswers = {false};
        f.click("SBTaskDelete");
        QCOMPARE(items(combo), (QStringList{"My work", "B", "C @ 61"}));
        const FakePrompts::Question &q = f.prompts.asked.back();
        QCOMPARE(q.text, QStringLiteral("Delete this task?"));
        QCOMPARE(q.caption, QStringLiteral("Delete this task?"));

        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskDelete");
        QCOMPARE(items(combo), (QStringList{"My work", "C @ 61"}));
        // C moved up from row 2 to row 1, and its 61 seconds show as one minute and one second.
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:01:01"));
    }

    void deleteOfTheOnlyLineKeepsItsTotalShown()
    {
        WindowFixture f;
        f.show();
        f.run(5);
        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskDelete");
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:05"));
        // Counted after the delete question, so the two clicks below must leave the number as it
        // is.
        const size_t asked = f.prompts.asked.size();
        f.click("SBTaskDelete");
        f.click("SBTaskNull");
        QCOMPARE(f.prompts.asked.size(), asked); // nothing selected, nothing asked
    }

    void resetAsksThenLogsTheClearedTask()
    {
        WindowFixture f;
        f.show();
        f.run(3);
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->itemText(0), QStringLiteral("My work @ 3"));

        f.prompts.yesNoAnswers = {false};
        f.click("SBTaskNull");
        QCOMPARE(f.prompts.asked.back().text, QStringLiteral("Reset this task?"));
        QCOMPARE(f.prompts.asked.back().caption, QStringLiteral("Reset this task?"));
        QCOMPARE(combo->itemText(0), QStringLiteral("My work @ 3"));
        // The heading and the line of the 3 second run; a refused reset adds nothing.
        QCOMPARE(logLines(f.path("log.txt")).size(), 2);

        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskNull");
        QCOMPARE(combo->itemText(0), QStringLiteral("My work"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:00"));
        const QList<QByteArray> lines = logLines(f.path("log.txt"));
        QCOMPARE(lines.size(), 3);
        // endsWith() leaves the time stamp out of the comparison, and the line itself is the
        // message on failure.
        QVERIFY2(lines[2].endsWith("   00:00:00   00:00:00   My work    RESET\r"), lines[2]);

        // A bare line: asked, then nothing changes and nothing is logged.
        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskNull");
        QCOMPARE(logLines(f.path("log.txt")).size(), 3);
    }

    void stopWritesTheRunToTheLog()
    {
        WindowFixture f;
        f.show();
        f.click("SBStart");
        f.tick(25);
        // Stamped with the local time of the Stop.
        f.localTime = {2027, 3, 4, 5, 6, 7};
        f.click("SBStop");
        const QList<QByteArray> lines = logLines(f.path("log.txt"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QByteArray("Stop                  Time       All        Task\r"));
        QCOMPARE(lines[1], QByteArray("2027-03-04 05:06:07   00:00:25   00:00:25   My work\r"));
    }

    void failedLogIsReportedAndTheRunStaysInTheList()
    {
        WindowFixture f;
        f.show();
        // A directory of that name makes opening log.txt for writing fail, whatever rights the
        // user running the test has.
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        f.run(4);
        QCOMPARE(f.prompts.errors().size(), 1);
        QVERIFY2(f.prompts.errors()[0].contains(f.path("log.txt")),
                 qPrintable(f.prompts.errors()[0]));
        QCOMPARE(f.control<QComboBox>("ComboBoxTask")->itemText(0), QStringLiteral("My work @ 4"));
        QVERIFY(f.control("SBStart")->isEnabled());
    }

    void userChoiceShowsTheLinesTotal()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.run(7);
        f.prompts.textAnswers = {QStringLiteral("Other")};
        f.click("SBTaskAdd");
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:00"));
        // A key press reaches the combo box only with focus in the active window. Going through
        // the keyboard makes the box emit activated() itself, as for a real user.
        QApplication::setActiveWindow(&w);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:07"));
    }

    void logLinkOpensTheLogBesideTheProgram()
    {
        WindowFixture f;
        f.show();
        f.click("StaticTextLogFile");
        QCOMPARE(f.openedUrls, QList<QUrl>{QUrl::fromLocalFile(f.path("log.txt"))});
    }
};

QTEST_MAIN(TstTaskCommands)
#include "tst_taskcommands.moc"
