/*
 * Opens a combo box's popup and checks that setComboRowHeight gives each list row exactly 16
 * pixels, measured on the view itself.
 */
#include "ComboRowHeight.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

class TstComboRowHeight : public QObject
{
    Q_OBJECT

private slots:
    void listRowsHaveTheGivenHeight()
    {
        QComboBox combo;
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(13);
        combo.setFont(font);
        combo.addItems({QStringLiteral("Fix"), QStringLiteral("Docs"), QStringLiteral("Mail")});
        setComboRowHeight(combo, 16);
        combo.show();
        combo.showPopup();
        QAbstractItemView *view = combo.view();
        // The popup may need some event processing before it shows, so this retries; the row
        // rectangles are read only after that.
        QTRY_VERIFY(view->isVisible());
        for (int row = 0; row < combo.count(); ++row)
            QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), 16);
        combo.hidePopup();
    }
};

QTEST_MAIN(TstComboRowHeight)
#include "tst_comborowheight.moc"
