#include "WindowFixture.h"

#include "TickTimer.h"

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

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

    void run(WindowFixture &f, int seconds)
    {
        f.click("SBStart");
        auto *timer = f.control<TickTimer>("JvTimer1");
        for (int i = 0; i < seconds; ++i)
            emit timer->timeout();
        f.click("SBStop");
    }

private slots:
    void addAsksAndAppends()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        f.prompts.textAnswers = {QStringLiteral("New")};
        f.click("SBTaskAdd");
        QCOMPARE(f.prompts.asked.size(), size_t(1));
        QCOMPARE(f.prompts.asked[0].caption, QStringLiteral("New task"));
        QCOMPARE(f.prompts.asked[0].text, QStringLiteral("Task"));
        QCOMPARE(f.prompts.asked[0].owner, &w);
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
        QCOMPARE(combo->currentIndex(), 1);
    }

    void deleteAsksAndSelectsTheLastLine()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        f.prompts.textAnswers = {QStringLiteral("B"), QStringLiteral("C")};
        f.click("SBTaskAdd");
        f.click("SBTaskAdd");
        run(f, 61); // C @ 61
        combo->setCurrentIndex(1);
        emit combo->activated(1);

        f.prompts.yesNoAnswers = {false};
        f.click("SBTaskDelete");
        QCOMPARE(items(combo), (QStringList{"My work", "B", "C @ 61"}));
        const FakePrompts::Question &q = f.prompts.asked.back();
        QCOMPARE(q.text, QStringLiteral("Delete this task?"));
        QCOMPARE(q.caption, QStringLiteral("Delete this task?"));
        QCOMPARE(q.owner, &w);

        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskDelete");
        QCOMPARE(items(combo), (QStringList{"My work", "C @ 61"}));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:01:01"));
    }

    void deleteOfTheOnlyLineKeepsItsTotalShown()
    {
        WindowFixture f;
        f.show();
        run(f, 5);
        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskDelete");
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:05"));
        const size_t asked = f.prompts.asked.size();
        f.click("SBTaskDelete");
        f.click("SBTaskNull");
        QCOMPARE(f.prompts.asked.size(), asked); // nothing selected, nothing asked
    }

    void resetAsksThenLogsTheClearedTask()
    {
        WindowFixture f;
        f.show();
        run(f, 3);
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(combo->itemText(0), QStringLiteral("My work @ 3"));

        f.prompts.yesNoAnswers = {false};
        f.click("SBTaskNull");
        QCOMPARE(f.prompts.asked.back().text, QStringLiteral("Reset this task?"));
        QCOMPARE(f.prompts.asked.back().caption, QStringLiteral("Reset this task?"));
        QCOMPARE(combo->itemText(0), QStringLiteral("My work @ 3"));
        QCOMPARE(logLines(f.path("log.txt")).size(), 2);

        f.prompts.yesNoAnswers = {true};
        f.click("SBTaskNull");
        QCOMPARE(combo->itemText(0), QStringLiteral("My work"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:00"));
        const QList<QByteArray> lines = logLines(f.path("log.txt"));
        QCOMPARE(lines.size(), 3);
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
        run(f, 25);
        const QList<QByteArray> lines = logLines(f.path("log.txt"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QByteArray("Stop                  Time       All        Task\r"));
        QVERIFY2(lines[1].endsWith("   00:00:25   00:00:25   My work\r"), lines[1]);
        const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(lines[1].left(19)),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(stamp.isValid());
        QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void failedLogIsReportedAndTheRunStaysInTheList()
    {
        WindowFixture f;
        f.show();
        QVERIFY(QDir(f.directory.path()).mkdir(QStringLiteral("log.txt")));
        run(f, 4);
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
        run(f, 7);
        f.prompts.textAnswers = {QStringLiteral("Other")};
        f.click("SBTaskAdd");
        auto *combo = f.control<QComboBox>("ComboBoxTask");
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:00:00"));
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
