#include "TrayIcon.h"
#include "TrayTexts.h"

#include <QTest>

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
        QCOMPARE(TrayTexts::tip(QString(126, u'a') + QStringLiteral("😀")), QString(126, u'a'));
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
        TrayIcon icon(QIcon{});
        QCOMPARE(icon.shownTip(), QString());
        icon.setHint(QStringLiteral("Task|with bar: 00:07"));
        QCOMPARE(icon.hint(), QStringLiteral("Task|with bar: 00:07"));
        QCOMPARE(icon.shownTip(), QStringLiteral("Task"));
        icon.setHint(QString(300, u'h'));
        QCOMPARE(icon.hint().size(), 300);
        QCOMPARE(icon.shownTip(), QString(127, u'h'));
    }
};

QTEST_MAIN(TstTrayIcon)
#include "tst_trayicon.moc"
