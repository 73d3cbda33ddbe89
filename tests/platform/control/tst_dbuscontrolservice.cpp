#include "ControlAddress.h"
#include "ControlService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTest>
#include <QVariantMap>

namespace {

// The build's own: the Timer interface is named after it.
constexpr char AppId[] = HOURWICK_APP_ID;

// The announcements another program hears.
class Listener : public QObject
{
    Q_OBJECT

public:
    QList<QVariantMap> heard;

public slots:
    void changed(const QString &, const QVariantMap &properties, const QStringList &)
    {
        heard.append(properties);
    }
};

// The service offered on the session bus of dbus-run-session, and another
// program's connection to it, which listens to its announcements.
struct ServiceFixture
{
    ControlBusAddress address = controlBusAddress(AppId);
    QList<ControlOrder> orders;
    ControlAnswer answer;
    std::unique_ptr<ControlService> service;
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    Listener listener;

    explicit ServiceFixture(const ControlState &state)
    {
        service = offerControlService(
            AppId,
            [this](const ControlOrder &order, const ControlService::Answer &reply) {
                orders.append(order);
                reply(answer);
            },
            state);
        if (!service)
            qFatal("the service is not offered");
        other.connect(QString::fromStdString(address.service), QString::fromStdString(address.path),
                      QStringLiteral("org.freedesktop.DBus.Properties"),
                      QStringLiteral("PropertiesChanged"), &listener,
                      SLOT(changed(QString, QVariantMap, QStringList)));
    }
    ~ServiceFixture() { QDBusConnection::disconnectFromBus(QStringLiteral("other")); }

    // A call from the other program, waited for while the service serves it.
    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QString::fromStdString(address.service),
                                           QString::fromStdString(address.path), interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = other.asyncCall(message);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000))
            qFatal("no answer to %s", qPrintable(method));
        return pending.reply();
    }
    QString timer() const { return QString::fromStdString(address.interface); }
};

ControlState stateOf(bool running, int elapsed, int total)
{
    return {running, "My work", elapsed, total};
}

} // namespace

class TstDBusControlService : public QObject
{
    Q_OBJECT

private slots:
    // A Stop tells the session's change more than once (the run, then the
    // total): other programs hear it once, the seconds included.
    void oneAnnouncementForWhatOneCommandChanges()
    {
        ServiceFixture f(stateOf(true, 7, 0));
        QTest::qWait(100);
        f.service->setState(stateOf(false, 7, 0));
        f.service->setState(stateOf(false, 7, 7));
        QTRY_COMPARE(f.listener.heard.size(), 1);
        QTest::qWait(200);
        QCOMPARE(f.listener.heard.size(), 1);
        const QVariantMap expected{{QStringLiteral("Running"), false},
                                   {QStringLiteral("Total"), 7}};
        QCOMPARE(f.listener.heard.front(), expected);
    }

    // A tick that came within a second of the last one waits; a Stop just
    // after takes it along, and no count comes after the stopped run.
    void aStopTakesTheHeldSecondsAlong()
    {
        ServiceFixture f(stateOf(true, 0, 0));
        f.service->setState(stateOf(true, 1, 0));
        QTRY_COMPARE(f.listener.heard.size(), 1);
        f.service->setState(stateOf(true, 2, 0));
        QTest::qWait(150);
        QCOMPARE(f.listener.heard.size(), 1);
        f.service->setState(stateOf(false, 2, 2));
        QTRY_COMPARE(f.listener.heard.size(), 2);
        const QVariantMap expected{{QStringLiteral("Running"), false},
                                   {QStringLiteral("Elapsed"), 2},
                                   {QStringLiteral("Total"), 2}};
        QCOMPARE(f.listener.heard.back(), expected);
        QTest::qWait(1200);
        QCOMPARE(f.listener.heard.size(), 2);
    }

    // The count alone, as it goes on: at most once a second, the last one kept.
    void theCountAloneAtMostOnceASecond()
    {
        ServiceFixture f(stateOf(true, 0, 0));
        f.service->setState(stateOf(true, 1, 0));
        QTRY_COMPARE(f.listener.heard.size(), 1);
        f.service->setState(stateOf(true, 2, 0));
        f.service->setState(stateOf(true, 3, 0));
        QTest::qWait(500);
        QCOMPARE(f.listener.heard.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.listener.heard.size(), 2, 1500);
        QCOMPARE(f.listener.heard.back(), (QVariantMap{{QStringLiteral("Elapsed"), 3}}));
    }

    void propertiesOfTheTimerAlone_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("error");
        const QString unknown = QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
        QTest::newRow("GetAll, the Timer") << QStringLiteral("GetAll") << true << QString();
        QTest::newRow("Get, the Timer") << QStringLiteral("Get") << true << QString();
        QTest::newRow("GetAll, another") << QStringLiteral("GetAll") << false << unknown;
        QTest::newRow("Get, another") << QStringLiteral("Get") << false << unknown;
    }

    void propertiesOfTheTimerAlone()
    {
        QFETCH(QString, method);
        QFETCH(bool, timer);
        QFETCH(QString, error);
        ServiceFixture f(stateOf(true, 18, 40));
        const QString interface = timer ? f.timer() : f.timer() + QStringLiteral(".Other");
        QVariantList arguments{interface};
        if (method == QLatin1String("Get"))
            arguments.append(QStringLiteral("Elapsed"));
        const QDBusMessage reply =
            f.call(QStringLiteral("org.freedesktop.DBus.Properties"), method, arguments);
        if (!error.isEmpty()) {
            QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(reply.errorName(), error);
            return;
        }
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        if (method == QLatin1String("Get")) {
            QCOMPARE(qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant(),
                     QVariant(18));
            return;
        }
        const QVariantMap all = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        const QVariantMap expected{{QStringLiteral("Running"), true},
                                   {QStringLiteral("Task"), QStringLiteral("My work")},
                                   {QStringLiteral("Elapsed"), 18},
                                   {QStringLiteral("Total"), 40}};
        QCOMPARE(all, expected);
    }

    void commandsReachTheHandler_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("error");
        const ControlBusAddress address = controlBusAddress(AppId);
        const auto done = int(ControlAnswer::Outcome::Done);
        QTest::newRow("Start") << QStringLiteral("Start") << done << QString();
        QTest::newRow("Stop") << QStringLiteral("Stop") << done << QString();
        QTest::newRow("Toggle") << QStringLiteral("Toggle") << done << QString();
        QTest::newRow("Show") << QStringLiteral("Show") << done << QString();
        QTest::newRow("Start, refused")
            << QStringLiteral("Start") << int(ControlAnswer::Outcome::Refused)
            << QString::fromStdString(address.refusedError);
        QTest::newRow("Stop, failed")
            << QStringLiteral("Stop") << int(ControlAnswer::Outcome::Failed)
            << QString::fromStdString(address.failedError);
    }

    void commandsReachTheHandler()
    {
        QFETCH(QString, method);
        QFETCH(int, outcome);
        QFETCH(QString, error);
        ServiceFixture f(stateOf(false, 0, 0));
        f.answer = {ControlAnswer::Outcome(outcome), outcome ? "why not" : ""};
        const QDBusMessage reply = f.call(f.timer(), method);
        QCOMPARE(f.orders.size(), 1);
        QCOMPARE(f.orders.front(), ControlOrder(*commandNamed(method.toStdString())));
        if (error.isEmpty()) {
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        } else {
            QCOMPARE(reply.errorName(), error);
            QCOMPARE(reply.errorMessage(), QStringLiteral("why not"));
        }
    }

    // The methods that carry values hand them over whole: a task in any
    // script, a negative amount, a moment beyond 32 bits.
    void valuesReachTheHandler()
    {
        ServiceFixture f(stateOf(false, 0, 0));
        const std::int64_t when = 4102444800; // 2100-01-01 00:00 UTC
        const QDBusMessage added =
            f.call(f.timer(), QStringLiteral("AddTime"),
                   {QStringLiteral("Звіт № 2"), -1800, QVariant::fromValue(qlonglong(when))});
        QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
        const QDBusMessage stopped = f.call(f.timer(), QStringLiteral("StopAt"),
                                            {QVariant::fromValue(qlonglong(when - 60))});
        QCOMPARE(stopped.type(), QDBusMessage::ReplyMessage);
        const QList<ControlOrder> expected{AddTimeCommand{"Звіт № 2", -1800, when},
                                           StopAtCommand{when - 60}};
        QCOMPARE(f.orders, expected);
    }

    // A call whose arguments are not of the method's types reaches nothing.
    void mistypedValuesAreRefusedByTheBus_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("AddTime, the moment 32 bits")
            << QStringLiteral("AddTime") << QVariantList{QStringLiteral("Fix"), 60, 1798621200};
        QTest::newRow("AddTime, no moment")
            << QStringLiteral("AddTime") << QVariantList{QStringLiteral("Fix"), 60};
        QTest::newRow("StopAt, no moment") << QStringLiteral("StopAt") << QVariantList{};
        QTest::newRow("StopAt, a text")
            << QStringLiteral("StopAt") << QVariantList{QStringLiteral("17:30")};
    }

    void mistypedValuesAreRefusedByTheBus()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        ServiceFixture f(stateOf(false, 0, 0));
        const QDBusMessage reply = f.call(f.timer(), method, arguments);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QVERIFY(f.orders.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstDBusControlService)
#include "tst_dbuscontrolservice.moc"
