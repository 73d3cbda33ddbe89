/*
 * Runs short shell scripts through StartedProgram::start and checks what endedSaying reports about
 * them. It gives no value while the program runs; after the end it gives the last line on standard
 * error that is not blank, or an empty string when there was none. The scripts live in temporary
 * folders, which stay in scope until the test is done with the program.
 */
#include "StartedProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program of the test's own: a shell script with the given body.
std::filesystem::path script(const QTemporaryDir &folder, const QString &name,
                             const QByteArray &body)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // The script is complete on disk only when file closes on return, which is before a caller can
    // start it.
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        qFatal("cannot write %s", qPrintable(path));
    // A newly written file has no execute permission, and without it the script could not be
    // started by its path.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path.toStdString();
}

// What the copy said once it has ended, waiting at most five seconds.
std::optional<std::string> saidAtItsEnd(const StartedProgram &program)
{
    QElapsedTimer waited;
    waited.start();
    std::optional<std::string> said;
    // An empty string is an answer too and ends the wait; only a missing value asks again.
    while (!(said = program.endedSaying()) && waited.elapsed() < 5000)
        QTest::qWait(20);
    return said;
}

} // namespace

class TstStartedProgram : public QObject
{
    Q_OBJECT

private slots:
    void endedSaying_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("said");
        QTest::newRow("its last line")
            << QByteArray("echo early >&2\necho 'hourwick: why' >&2\nexit 1\n")
            << QStringLiteral("hourwick: why");
        QTest::newRow("blank lines after it")
            << QByteArray("echo 'hourwick: why' >&2\necho >&2\necho '  ' >&2\nexit 1\n")
            << QStringLiteral("hourwick: why");
        QTest::newRow("standard output is not it")
            << QByteArray("echo 'not this'\nexit 0\n") << QString();
        QTest::newRow("nothing") << QByteArray("exit 3\n") << QString();
    }

    void endedSaying()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, said);
        QTemporaryDir folder;
        std::string error;
        const auto program = StartedProgram::start(script(folder, "copy", body), error);
        QVERIFY2(program, error.c_str());
        const std::optional<std::string> answer = saidAtItsEnd(*program);
        QVERIFY2(answer.has_value(), "the ended copy was not seen to end");
        QCOMPARE(QString::fromStdString(*answer), said);
    }

    void aCopyThatRunsHasNotEnded()
    {
        QTemporaryDir folder;
        const QString mark = folder.filePath(QStringLiteral("ran"));
        std::string error;
        // The mark is touched after the line is written, so once it exists the program has spoken
        // and still runs. The sleep of 3 seconds outlasts the 300 ms wait below.
        const auto program =
            StartedProgram::start(script(folder, "copy",
                                         "echo 'hourwick: on its way' >&2\ntouch '" +
                                             mark.toUtf8() + "'\nexec sleep 3\n"),
                                  error);
        QVERIFY2(program, error.c_str());
        QTRY_VERIFY(QFile::exists(mark));
        QVERIFY(!program->endedSaying().has_value());
        QTest::qWait(300);
        QVERIFY(!program->endedSaying().has_value());
    }

    void aProgramThatIsNotThereIsNotStarted()
    {
        QTemporaryDir folder;
        std::string error;
        QVERIFY(
            !StartedProgram::start(folder.filePath(QStringLiteral("gone")).toStdString(), error));
        QVERIFY(!error.empty());
    }
};

QTEST_GUILESS_MAIN(TstStartedProgram)
#include "tst_startedprogram.moc"
