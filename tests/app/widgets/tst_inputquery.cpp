/*
 * Drives the modal InputQueryDialog the way a user would: answer() opens it, a queued callback
 * types into it and closes it, and the optional that ask() returns is compared. A string means the
 * dialog was accepted, while nullopt means it was dismissed.
 */
#include "InputQueryDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

class TstInputQuery : public QObject
{
    Q_OBJECT

    // Runs the dialog and acts on it once it is up.
    static std::optional<QString> answer(const std::function<void(InputQueryDialog &)> &act)
    {
        InputQueryDialog dialog(QStringLiteral("New task"), QStringLiteral("Task"));
        // The timer must be queued before ask(), which returns only when the dialog ends; it then
        // fires from the dialog's event loop. For the same reason act has to close the dialog.
        QTimer::singleShot(0, &dialog, [&] { act(dialog); });
        return dialog.ask();
    }

private slots:
    void okGivesTheTextExactlyAsTyped()
    {
        const auto typed = answer([](InputQueryDialog &d) {
            QTest::keyClicks(d.findChild<QLineEdit *>(), QStringLiteral("  two  words "));
            QTest::keyClick(d.findChild<QLineEdit *>(), Qt::Key_Return);
        });
        QCOMPARE(typed, std::optional<QString>(QStringLiteral("  two  words ")));
    }

    void startsEmptyWithCaptionAndDefaultButton()
    {
        answer([](InputQueryDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("New task"));
            QCOMPARE(d.findChild<QLineEdit *>()->text(), QString());
            QPushButton *ok = nullptr;
            for (QPushButton *b : d.findChildren<QPushButton *>()) {
                if (b->isDefault())
                    ok = b;
            }
            QVERIFY(ok);
            // A button's text can carry an ampersand marking its shortcut letter, so that is
            // removed before the comparison.
            QCOMPARE(ok->text().remove(u'&'), QStringLiteral("OK"));
            d.reject();
        });
    }

    void textIsLimitedTo255Characters()
    {
        const auto typed = answer([](InputQueryDialog &d) {
            // Of 300 typed characters the last 45 are dropped, and the dialog still accepts the
            // rest.
            QTest::keyClicks(d.findChild<QLineEdit *>(), QString(300, u'x'));
            d.accept();
        });
        QCOMPARE(typed->size(), 255);
    }

    void escapeAndCloseGiveNothing()
    {
        // Text is typed first, so the result shows that dismissing discards it.
        QCOMPARE(answer([](InputQueryDialog &d) {
                     QTest::keyClicks(d.findChild<QLineEdit *>(), QStringLiteral("abc"));
                     QTest::keyClick(&d, Qt::Key_Escape);
                 }),
                 std::nullopt);
        QCOMPARE(answer([](InputQueryDialog &d) {
                     QTest::keyClicks(d.findChild<QLineEdit *>(), QStringLiteral("abc"));
                     d.close();
                 }),
                 std::nullopt);
    }
};

QTEST_MAIN(TstInputQuery)
#include "tst_inputquery.moc"
