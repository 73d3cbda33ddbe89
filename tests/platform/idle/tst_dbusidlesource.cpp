#include "DBusIdleSource_linux.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QTest>
#include <QThread>

#include <utility>

#include <atomic>

// What the fake desktop answers; set by the test, read from the services' thread.
struct IdleAnswer
{
    std::atomic<qulonglong> value{0};
    std::atomic<bool> refuse{false};
};

// Answers with the shared value, or refuses as a desktop that does not
// support the call does.
class IdleReplier : public QObject, protected QDBusContext
{
    // Needed for the bus to find the context of a call.
    Q_OBJECT

public:
    explicit IdleReplier(IdleAnswer &answer) : m_answer(answer) {}

protected:
    qulonglong reply()
    {
        if (m_answer.refuse)
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                           QStringLiteral("not on this session"));
        return m_answer.value;
    }

private:
    IdleAnswer &m_answer;
};

class MutterIdleMonitor : public IdleReplier
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")

public:
    using IdleReplier::IdleReplier;

public slots:
    qulonglong GetIdletime() { return reply(); }
};

class ScreenSaver : public IdleReplier
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    using IdleReplier::IdleReplier;

public slots:
    uint GetSessionIdleTime() { return static_cast<uint>(reply()); }
};

// A desktop's idle services on a connection of their own, answered from a
// thread of their own, so the source's waiting calls really cross the bus.
class Desktop
{
public:
    Desktop()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("desktop"))),
          m_mutter(m_answer), m_screenSaver(m_answer)
    {
        m_thread.start();
        m_mutter.moveToThread(&m_thread);
        m_screenSaver.moveToThread(&m_thread);
        m_bus.registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &m_mutter,
                             QDBusConnection::ExportAllSlots);
        m_bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_screenSaver,
                             QDBusConnection::ExportAllSlots);
    }
    ~Desktop()
    {
        for (const QString &name : std::as_const(m_names))
            m_bus.unregisterService(name);
        m_bus.unregisterObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }

    void offer(const QString &name)
    {
        QVERIFY(m_bus.registerService(name));
        m_names << name;
    }
    void withdraw(const QString &name)
    {
        QVERIFY(m_bus.unregisterService(name));
        m_names.removeAll(name);
    }

    IdleAnswer &answer() { return m_answer; }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    IdleAnswer m_answer;
    MutterIdleMonitor m_mutter;
    ScreenSaver m_screenSaver;
    QStringList m_names;
};

const QString Mutter = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString FreedesktopScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString KdeScreenSaver = QStringLiteral("org.kde.screensaver");

class TstDBusIdleSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test needs a session bus");
    }

    void nothingToAskGivesNoSource() { QVERIFY(!DBusIdleSource::probe()); }

    void answersAreReadInTheServicesUnit_data()
    {
        QTest::addColumn<bool>("mutter");
        QTest::addColumn<bool>("screenSaver");
        QTest::addColumn<bool>("kdeLocker");
        QTest::addColumn<qulonglong>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("seconds");
        QTest::addRow("mutter counts milliseconds")
            << true << false << false << 121999ull << "org.gnome.Mutter.IdleMonitor (milliseconds)"
            << 121u;
        QTest::addRow("mutter comes first") << true << true << false << 5000ull
                                            << "org.gnome.Mutter.IdleMonitor (milliseconds)" << 5u;
        QTest::addRow("a screen saver counts seconds")
            << false << true << false << 42ull << "org.freedesktop.ScreenSaver (seconds)" << 42u;
        QTest::addRow("KDE's screen locker counts milliseconds")
            << false << true << true << 42000ull << "org.freedesktop.ScreenSaver (milliseconds)"
            << 42u;
    }

    void answersAreReadInTheServicesUnit()
    {
        QFETCH(bool, mutter);
        QFETCH(bool, screenSaver);
        QFETCH(bool, kdeLocker);
        QFETCH(qulonglong, answer);
        Desktop desktop;
        desktop.answer().value = answer;
        if (mutter)
            desktop.offer(Mutter);
        if (screenSaver)
            desktop.offer(FreedesktopScreenSaver);
        if (kdeLocker)
            desktop.offer(KdeScreenSaver);

        const auto source = DBusIdleSource::probe();
        QVERIFY(source);
        QTEST(source->serviceName(), "name");
        QTEST(source->idleSeconds(), "seconds");
        desktop.answer().value = 0;
        QCOMPARE(source->idleSeconds(), 0u);
    }

    void aServiceThatRefusesIsNoSource()
    {
        // As KDE's screen locker answers on Wayland.
        Desktop desktop;
        desktop.answer().refuse = true;
        desktop.offer(FreedesktopScreenSaver);
        QVERIFY(!DBusIdleSource::probe());
    }

    void laterRefusalsCountAsNoIdleTime()
    {
        Desktop desktop;
        desktop.answer().value = 60;
        desktop.offer(FreedesktopScreenSaver);
        const auto source = DBusIdleSource::probe();
        QVERIFY(source);
        QCOMPARE(source->idleSeconds(), 60u);
        desktop.answer().refuse = true;
        QCOMPARE(source->idleSeconds(), 0u);
        desktop.answer().refuse = false;
        QCOMPARE(source->idleSeconds(), 60u);
    }

    void aServiceThatGoesAwayCountsAsNoIdleTime()
    {
        Desktop desktop;
        desktop.answer().value = 90000;
        desktop.offer(Mutter);
        const auto source = DBusIdleSource::probe();
        QVERIFY(source);
        QCOMPARE(source->idleSeconds(), 90u);
        desktop.withdraw(Mutter);
        QCOMPARE(source->idleSeconds(), 0u);
    }

    void eachAnswerIsTheLatest()
    {
        // Never an answer from before the latest input: each call asks anew.
        Desktop desktop;
        desktop.answer().value = 300000;
        desktop.offer(Mutter);
        const auto source = DBusIdleSource::probe();
        QVERIFY(source);
        QCOMPARE(source->idleSeconds(), 300u);
        desktop.answer().value = 100;
        QCOMPARE(source->idleSeconds(), 0u);
    }
};

QTEST_GUILESS_MAIN(TstDBusIdleSource)
#include "tst_dbusidlesource.moc"
