/*
 * Checks SpinEdit, a whole-number field with a range, here 10 to 1000, from three sides: how it is
 * painted, what values assigned from code become, and how typing and arrow keys change it. The
 * line edit inside it is looked up to compare the shown text with value(). The two can differ
 * while the user is typing and agree again after Return.
 */
#include "SpinEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <limits>
#include <memory>

class TstSpinEdit : public QObject
{
    Q_OBJECT

    static QString textOf(SpinEdit &spin) { return spin.findChild<QLineEdit *>()->text(); }

private slots:
    // The field's outline is drawn in its first and last rows, as it is in its
    // first and last columns: the field looks as tall as its geometry.
    void theFrameTakesTheWholeHeight()
    {
        // A widget does not take ownership of the style given to setStyle, so the pointer is
        // declared before the spin box and thus destroyed after it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        SpinEdit spin({10, 1000});
        spin.setStyle(fusion.get());
        spin.resize(50, 20);
        spin.setValue(120);
        const QImage image = spin.grab().toImage();
        const int background = qGray(spin.palette().color(QPalette::Window).rgb());
        const auto isOutline = [&](int x, int y) {
            // An outline pixel is one more than 40 grey levels darker than the window background,
            // which leaves room for small shade differences.
            return qGray(image.pixel(x, y)) < background - 40;
        };
        // A quarter of the width and half the height keep the samples off the corners; an image of
        // 50 by 20 pixels gives column 12 and row 10.
        const int x = image.width() / 4, y = image.height() / 2;
        QVERIFY(isOutline(0, y));
        QVERIFY(isOutline(image.width() - 1, y));
        QVERIFY2(isOutline(x, 0), "no outline in the first row");
        QVERIFY2(isOutline(x, image.height() - 1), "no outline in the last row");
        // The second row must be light again, which shows that the dark first row is a thin line
        // and not a dark fill.
        QVERIFY(!isOutline(x, 1));
    }

    void assignmentCrops_data()
    {
        QTest::addColumn<double>("assigned");
        QTest::addColumn<int>("value");
        QTest::newRow("inside") << 300.0 << 300;
        QTest::newRow("below") << 5.0 << 10;
        QTest::newRow("above") << 2000.0 << 1000;
        // Fractions round to the nearest number instead of being cut off, so 120.6 gives 121.
        QTest::newRow("fraction") << 120.6 << 121;
        // Converting a double outside the range of int is undefined in C++, so this row and the
        // next two need the cropping to come before the conversion.
        QTest::newRow("negative") << -1e300 << 10;
        QTest::newRow("huge") << 1e300 << 1000;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1000;
        // Comparisons with NaN are false, so it needs a defined outcome of its own, which is the
        // minimum.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 10;
    }

    void assignmentCrops()
    {
        QFETCH(double, assigned);
        QFETCH(int, value);
        SpinEdit spin({10, 1000});
        spin.setValue(assigned);
        QCOMPARE(spin.value(), value);
        QCOMPARE(textOf(spin), QString::number(value));
    }

    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("textWhileTyping");
        QTest::addColumn<int>("valueAfterLeaving");
        QTest::newRow("a value inside") << "50"
                                        << "50" << 50;
        // A number that is too small stays as typed, since 5 may be the start of 50, and becomes
        // 10 only on leaving. One that is too large is cropped at once: 500 still fits, and the
        // next 0 turns it into 1000.
        QTest::newRow("below the minimum") << "5"
                                           << "5" << 10;
        QTest::newRow("above the maximum") << "5000"
                                           << "1000" << 1000;
        QTest::newRow("letters are refused") << "4a2"
                                             << "42" << 42;
        QTest::newRow("a sign alone") << "-"
                                      << "-" << 10;
        QTest::newRow("a negative number") << "-7"
                                           << "-7" << 10;
    }

    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, textWhileTyping);
        QFETCH(int, valueAfterLeaving);
        SpinEdit spin({10, 1000});
        spin.setValue(120);
        spin.show();
        // Without this the keys would be added to the 120 already in the field.
        spin.findChild<QLineEdit *>()->clear();
        QTest::keyClicks(&spin, typed);
        QCOMPARE(textOf(spin), textWhileTyping);
        // Even while the text is "5" or "-", value() stays within the range.
        QVERIFY(spin.value() >= 10 && spin.value() <= 1000);
        QTest::keyClick(&spin, Qt::Key_Return);
        QCOMPARE(spin.value(), valueAfterLeaving);
        QCOMPARE(textOf(spin), QString::number(valueAfterLeaving));
    }

    void arrowKeysStepByOneWithinTheRange()
    {
        SpinEdit spin({10, 1000});
        spin.setValue(999);
        spin.show();
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(spin.value(), 1000);
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(spin.value(), 1000);
        spin.setValue(11);
        QTest::keyClick(&spin, Qt::Key_Down);
        QTest::keyClick(&spin, Qt::Key_Down);
        QCOMPARE(spin.value(), 10);
    }

    void valueChangedComesOncePerNewValue()
    {
        SpinEdit spin({10, 1000});
        spin.show();
        QSignalSpy changed(&spin, &SpinEdit::valueChanged);
        spin.setValue(120);
        spin.setValue(120.2); // reads as 120 still
        QTest::keyClick(&spin, Qt::Key_Up);
        spin.findChild<QLineEdit *>()->clear(); // reads as the minimum
        QTest::keyClicks(&spin, "5");           // below the range: still the minimum
        QTest::keyClicks(&spin, "0");
        QList<int> values;
        for (const QList<QVariant> &signal : changed)
            values << signal.at(0).toInt();
        // The second assignment, 120.2, rounds to 120 and sends nothing. Up gives 121, clearing
        // gives 10, the "5" leaves it at 10 without a signal, and "50" gives 50.
        QCOMPARE(values, (QList<int>{120, 121, 10, 50}));
        QCOMPARE(spin.value(), 50);
    }
};

QTEST_MAIN(TstSpinEdit)
#include "tst_spinedit.moc"
