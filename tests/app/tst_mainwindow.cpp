/*
 * Checks the main window's design, its reaction to pointer and keyboard, and how its controls
 * follow a run. The design is a table: designControls_data() lists a row for a control and
 * designControls() compares the control with it on a window that is created but not shown. The
 * other behaviour is tested by clicking and ticking through a WindowFixture of the test's own, so
 * no state passes from one test to the next. The helpers at the top reduce different widget
 * classes to a plain colour or text that can be compared.
 */
#include "WindowFixture.h"

#include "LinkLabel.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

namespace {

// The expected backgrounds of the display and of the tic-tac box, which have to change together
// when a run starts or stops.
const QColor Stopped(0x75, 0x8A, 0x7C);
const QColor Running(0x01, 0x7E, 0x26);

QString firstInstalledFace()
{
    // Walks the faces in order of preference and returns the first one installed. The name is
    // returned as spelt here, while the search ignores case. With none of them installed the
    // result is an empty string.
    const QStringList installed = QFontDatabase::families();
    for (const char *face : {"Verdana", "DejaVu Sans", "Tahoma"}) {
        if (installed.contains(QLatin1String(face), Qt::CaseInsensitive))
            return QLatin1String(face);
    }
    return {};
}

QColor background(QWidget *w)
{
    // Asks the widget for its background role, because different widget classes may paint their
    // background from different palette entries.
    return w->palette().color(w->backgroundRole());
}

QString captionOf(QWidget *w)
{
    // Check boxes are covered here too, as QCheckBox derives from QAbstractButton. A widget of
    // none of the four classes yields an empty string, and a spin box yields its number, such as
    // "120".
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *spin = qobject_cast<SpinEdit *>(w))
        return QString::number(spin->value());
    return QString();
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void designControls_data()
    {
        // The columns must keep the order and the types of the values that row() streams in;
        // designControls() then fetches them by these names.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("enabled");

        const auto row = [](const char *name, QRect r, const char *caption, const char *tip,
                            int font, bool enabled) {
            // The control's name doubles as the row's tag, so a failure names the control at once.
            QTest::addRow("%s", name)
                << QString::fromLatin1(name) << r << QString::fromUtf8(caption)
                << QString::fromUtf8(tip) << font << enabled;
        };
        // The three frames lie under the display without gaps: the display ends at 85, Bevel1 at
        // 85 + 50 = 135, Bevel2 at 135 + 55 = 190 and Bevel3 at 190 + 46 = 236.
        row("Bevel3", {0, 190, 334, 46}, "", "", 11, true);
        row("Bevel2", {0, 135, 334, 55}, "", "", 11, true);
        row("Bevel1", {0, 85, 334, 50}, "", "", 11, true);
        row("JvLabelDisplay", {0, 0, 334, 85}, "00:00", "", 60, true);
        row("SBStart", {5, 93, 100, 36}, "Start", "", 15, true);
        // The one control that starts disabled, since there is no run to stop yet.
        row("SBStop", {116, 93, 100, 36}, "Stop", "", 15, false);
        row("SBHide", {226, 93, 100, 36}, "Hide", "", 15, true);
        row("SBTaskAdd", {5, 199, 100, 29}, "Add", "Add new task", 13, true);
        row("SBTaskDelete", {116, 199, 100, 29}, "Delete", "Delete task", 13, true);
        row("SBTaskNull", {227, 199, 100, 29}, "Reset", "Reset time", 13, true);
        row("LabelTime", {48, 140, 60, 16}, "00:00:00", "", 13, true);
        // Closes the window at the bottom: 287 + 6 = 293, the height that
        // windowIsFixedWithoutMaximise() expects.
        row("Bevel4", {0, 287, 334, 6}, "", "", 11, true);
        row("LabelTimeHeader", {8, 140, 37, 16}, "Time:", "", 13, true);
        // For the combo box the caption column holds the current entry, here the task a first
        // start offers.
        row("ComboBoxTask", {5, 161, 322, 24}, "My work", "Select task...", 13, true);
        row("JvStaticText1", {0, 270, 334, 17}, "Hourwick Team", "", 11, true);
        row("CheckBoxTictac", {4, 4, 33, 17}, "", "Enable tic-tac", 11, true);
        row("CheckBInactive", {56, 245, 106, 16}, "Inactive", "Detect Inactive User", 11, true);
        row("CheckBNotification", {220, 245, 105, 16}, "Notification",
            "Periodic notification of the current task", 11, true);
        row("SpinEditInactive", {4, 243, 50, 20}, "120", "Timeout (seconds)", 11, true);
        row("SpinEditNotification", {167, 243, 50, 20}, "180", "Reminder time (seconds)", 11, true);
        row("StaticTextLogFile", {160, 140, 163, 17}, "Log file", "", 11, true);
    }

    void designControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QFETCH(int, fontPixels);
        QFETCH(bool, enabled);

        WindowFixture f;
        // Created without being shown, because stored settings are applied at the first showing
        // and the design values are wanted here.
        f.create();
        QWidget *w = f.control(name.toLatin1().constData());
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(captionOf(w), caption);
        QCOMPARE(w->toolTip(), tooltip);
        QCOMPARE(w->font().pixelSize(), fontPixels);
        // The first of the window's faces the system has, and drawn as that
        // face, not as a stand-in the toolkit chose.
        QCOMPARE(w->font().families(), QStringList{firstInstalledFace()});
        QCOMPARE(QFontInfo(w->font()).family(), firstInstalledFace());
        QCOMPARE(w->font().styleHint(), QFont::SansSerif);
        QCOMPARE(w->isEnabled(), enabled);
    }

    void windowIsFixedWithoutMaximise()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        QCOMPARE(w.size(), QSize(334, 293));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.windowTitle(), QStringLiteral("Hourwick - Hourwick Team"));
    }

    void checkBoxesAndLooks()
    {
        WindowFixture f;
        f.create();
        QVERIFY(f.control<QCheckBox>("CheckBoxTictac")->isChecked());
        QVERIFY(!f.control<QCheckBox>("CheckBInactive")->isChecked());
        QVERIFY(!f.control<QCheckBox>("CheckBNotification")->isChecked());
        auto *display = f.control<QLabel>("JvLabelDisplay");
        QCOMPARE(display->alignment(), Qt::AlignCenter);
        QCOMPARE(display->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The mask drops the vertical flags, which a label's alignment also carries and which do
        // not matter here.
        QCOMPARE(f.control<QLabel>("StaticTextLogFile")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(f.control<QLabel>("JvStaticText1")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(f.control("JvStaticText1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(f.control("StaticTextLogFile")->cursor().shape(), Qt::PointingHandCursor);
    }

    void linkLabelsTrackThePointer()
    {
        WindowFixture f;
        f.show();
        auto *link = f.control<LinkLabel>("StaticTextLogFile");
        const QColor normal = link->palette().color(QPalette::WindowText);
        // The enter and leave events are sent straight to the label, so the result does not depend
        // on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(link, &enter);
        QCOMPARE(link->palette().color(QPalette::WindowText), LinkLabel::hotColor());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(link, &leave);
        QCOMPARE(link->palette().color(QPalette::WindowText), normal);
    }

    void footerOpensThePublisherAddress()
    {
        WindowFixture f;
        f.show();
        f.click("JvStaticText1");
        // Compares the whole list, so a click that opened the address twice would fail too.
        QCOMPARE(f.openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://hourwick.example.org/"))});
    }

    void tabOrderSkipsButtonsAndLinks()
    {
        WindowFixture f;
        MainWindow &w = f.show();
        QApplication::setActiveWindow(&w);
        // Keyboard focus needs an active window; without this wait focusWidget() could still be
        // null in the loop below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.control("ComboBoxTask")->setFocus();
        QStringList order;
        // Seven readings for six stops: the last one must be the combo box again, which shows that
        // the order closes into a ring. The name is read before Tab moves the focus on.
        for (int i = 0; i < 7; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"ComboBoxTask", "CheckBoxTictac", "CheckBInactive",
                                     "CheckBNotification", "SpinEditInactive",
                                     "SpinEditNotification", "ComboBoxTask"}));
    }

    void coloursAndControlsFollowTheRun()
    {
        WindowFixture f;
        f.show();
        auto *display = f.control("JvLabelDisplay");
        auto *tictac = f.control("CheckBoxTictac");
        QCOMPARE(background(display), Stopped);
        QCOMPARE(background(tictac), Stopped);

        f.click("SBStart");
        QCOMPARE(background(display), Running);
        QCOMPARE(background(tictac), Running);
        // What would change the task list, or the choice of the task being timed, is locked during
        // a run.
        for (const char *name :
             {"SBStart", "ComboBoxTask", "SBTaskAdd", "SBTaskDelete", "SBTaskNull"})
            QVERIFY2(!f.control(name)->isEnabled(), name);
        // The settings stay open to the user during a run, as do Stop and Hide.
        for (const char *name : {"SBStop", "SBHide", "CheckBoxTictac", "CheckBInactive",
                                 "CheckBNotification", "SpinEditInactive", "SpinEditNotification"})
            QVERIFY2(f.control(name)->isEnabled(), name);

        f.click("SBStop");
        QCOMPARE(background(display), Stopped);
        QCOMPARE(background(tictac), Stopped);
        for (const char *name :
             {"SBStart", "ComboBoxTask", "SBTaskAdd", "SBTaskDelete", "SBTaskNull"})
            QVERIFY2(f.control(name)->isEnabled(), name);
        QVERIFY(!f.control("SBStop")->isEnabled());
    }

    void buttonsAndDoubleClickDriveTheRun()
    {
        WindowFixture f;
        f.show();
        auto *display = f.control<QLabel>("JvLabelDisplay");
        auto *timer = f.tickTimer();
        auto *combo = f.control<QComboBox>("ComboBoxTask");

        f.click("SBStart");
        QVERIFY(timer->isEnabled());
        QCOMPARE(display->text(), QStringLiteral("00:00"));
        // 65 ticks count as 65 seconds, shown as 1 minute and 5 seconds.
        f.tick(65);
        QCOMPARE(display->text(), QStringLiteral("01:05"));
        f.click("SBStop");
        QVERIFY(!timer->isEnabled());
        // Stop leaves the finished run's time on the display; the next start is what sets it back
        // to "00:00".
        QCOMPARE(display->text(), QStringLiteral("01:05"));
        // Stop adds the run to the task's line as plain seconds, while the total label shows the
        // same 65 seconds with hours.
        QCOMPARE(combo->itemText(0), QStringLiteral("My work @ 65"));
        QCOMPARE(f.control<QLabel>("LabelTime")->text(), QStringLiteral("00:01:05"));

        // A double click starts a run when none is on and stops the one that is. This second run
        // lasts one tick, so the task's total becomes 65 + 1 = 66 although the display began again
        // at zero.
        QTest::mouseDClick(display, Qt::LeftButton);
        QVERIFY(timer->isEnabled());
        QCOMPARE(display->text(), QStringLiteral("00:00"));
        f.tick();
        QTest::mouseDClick(display, Qt::LeftButton);
        QVERIFY(!timer->isEnabled());
        QCOMPARE(combo->itemText(0), QStringLiteral("My work @ 66"));
    }

    void reminderIsOffWhileRunning()
    {
        WindowFixture f;
        f.show();
        auto *reminder = f.reminder();
        // The reminder works while no task is being timed, so it has to be on before the first run
        // and again after Stop.
        QVERIFY(reminder->isEnabled());
        f.click("SBStart");
        QVERIFY(!reminder->isEnabled());
        f.click("SBStop");
        QVERIFY(reminder->isEnabled());
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
