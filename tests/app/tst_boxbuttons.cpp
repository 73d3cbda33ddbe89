#include "QtPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Run under the system languages of the table: the buttons of the message
// boxes are in that language, whatever the program's own texts are; the
// input dialog's stay "OK" and "Cancel".
class TstBoxButtons : public QObject
{
    Q_OBJECT

    struct Buttons
    {
        QString yes;
        QString no;
        QString ok;
    };

    static Buttons expected()
    {
        const QString language = QLocale::languageToCode(QLocale::system().language());
        if (language == u"uk")
            return {QStringLiteral("Так"), QStringLiteral("Ні"), QStringLiteral("OK")};
        if (language == u"ru")
            return {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("OK")};
        if (language == u"en")
            return {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("OK")};
        qFatal("no buttons known for the system language %s", qPrintable(language));
    }

    // The buttons' texts without their mnemonics.
    static QStringList texts(QWidget *dialog)
    {
        QStringList out;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            out << button->text().remove(u'&');
        return out;
    }

    // Acts on the next modal dialog once it is up.
    static void onNextDialog(const std::function<void(QDialog *)> &act)
    {
        QTimer::singleShot(0, [act] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            act(dialog);
        });
    }

private slots:
    // The first box of the run, whichever it is, brings the system's texts.
    void errorHasTheSystemsOkAndBringsItsTexts()
    {
        const Buttons buttons = expected();
        QtPrompts prompts;
        QStringList shown;
        onNextDialog([&](QDialog *dialog) {
            shown = texts(dialog);
            dialog->reject();
        });
        prompts.reportError(QStringLiteral("Cannot write hourwick.ini"));
        QCOMPARE(shown, QStringList{buttons.ok});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes").remove(u'&'), buttons.yes);
    }

    void questionHasTheSystemsYesAndNoUnderTheProgramsText()
    {
        const Buttons buttons = expected();
        QtPrompts prompts;
        QString text;
        QStringList shown;
        QString defaultButton;
        onNextDialog([&](QDialog *dialog) {
            text = qobject_cast<QMessageBox *>(dialog)->text();
            shown = texts(dialog);
            defaultButton =
                qobject_cast<QMessageBox *>(dialog)->defaultButton()->text().remove(u'&');
            dialog->reject();
        });
        prompts.askYesNo(QStringLiteral("Видалити цю задачу?"),
                         QStringLiteral("Видалити цю задачу?"));
        QCOMPARE(text, QStringLiteral("Видалити цю задачу?"));
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.contains(buttons.yes) && shown.contains(buttons.no),
                 qPrintable(shown.join(u',')));
        QCOMPARE(defaultButton, buttons.yes);
    }

    // After a box, the toolkit's texts are the system's: the input dialog
    // still says "OK" and "Cancel".
    void inputDialogKeepsOkAndCancel()
    {
        QtPrompts prompts;
        onNextDialog([](QDialog *dialog) { dialog->reject(); });
        prompts.askYesNo(QStringLiteral("Delete this task?"), QStringLiteral("Delete this task?"));
        QStringList shown;
        onNextDialog([&](QDialog *dialog) {
            shown = texts(dialog);
            dialog->reject();
        });
        QCOMPARE(prompts.askText(QStringLiteral("New task"), QStringLiteral("Task")), std::nullopt);
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    }
};

QTEST_MAIN(TstBoxButtons)
#include "tst_boxbuttons.moc"
