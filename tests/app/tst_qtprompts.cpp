/*
 * Opens the real modal dialogs of QtPrompts and checks which widget they belong to: the owner
 * while it exists, and no widget once it has been destroyed. A modal dialog blocks its caller, so
 * answerNextDialog() has to be called before the prompt.
 */
#include "QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

class TstQtPrompts : public QObject
{
    Q_OBJECT

    // Answers the next modal dialog by rejecting it, and notes the window it belongs to.
    static void answerNextDialog(QWidget **parentSeen)
    {
        // The zero timer fires inside the dialog's own event loop, when the dialog is already the
        // active modal widget.
        QTimer::singleShot(0, [parentSeen] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            *parentSeen = dialog->parentWidget();
            qobject_cast<QDialog *>(dialog)->reject();
        });
    }

private slots:
    void questionsAndReportsBelongToTheOwnerWhileItLives()
    {
        QtPrompts prompts;
        auto owner = std::make_unique<QWidget>();
        prompts.setOwner(owner.get());
        QWidget *parent = nullptr;

        answerNextDialog(&parent);
        QVERIFY(!prompts.askYesNo(QStringLiteral("Delete this task?"), QStringLiteral("Delete")));
        QCOMPARE(parent, owner.get());

        parent = nullptr;
        answerNextDialog(&parent);
        QCOMPARE(prompts.askText(QStringLiteral("New task"), QStringLiteral("Task")), std::nullopt);
        QCOMPARE(parent, owner.get());

        // A report after the window is gone stands on its own.
        owner.reset();
        // Any non-null pointer serves here: the null found below must then have been written by
        // the timer's handler.
        parent = reinterpret_cast<QWidget *>(&prompts);
        answerNextDialog(&parent);
        prompts.reportError(QStringLiteral("the disk is full"));
        QCOMPARE(parent, nullptr);
    }
};

QTEST_MAIN(TstQtPrompts)
#include "tst_qtprompts.moc"
