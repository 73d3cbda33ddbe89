/*
 * Drives a DBusControlService over a real session bus and checks what another program gets from
 * it: announced changes, values read, the interface description and the replies to commands.
 * ServiceFixture offers the service on one connection and calls it from a second one in the same
 * thread, so answers and signals arrive only while the event loop runs. States go in through
 * setState on a clock that the tests move by hand, and what is announced for them collects in
 * Listener. Commands go the other way, to a handler that records each order and replies with a
 * preset answer.
 */
#include "ControlAddress.h"
#include "DBusControlService_linux.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTest>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The build's own: the Timer interface is named after it.
constexpr char AppId[] = HOURWICK_APP_ID;

// The announcements another program hears.
class Listener : public QObject
{
    Q_OBJECT

public:
    // One entry for each signal, in the order of arrival, so the size counts announcements and not
    // changed properties.
    QList<QVariantMap> heard;

public slots:
    // The connection is made from text at run time, so the parameter types must stay in step with
    // the SLOT text in the fixture and with the signal's own arguments: a string, a map and a list
    // of strings.
    void changed(const QString &, const QVariantMap &properties, const QStringList &)
    {
        heard.append(properties);
    }
};

// 2026-12-30 09:00:00.123456 UTC, in microseconds since 1970.
constexpr qlonglong Offered = 1798621200123456;

// The service offered on the session bus of dbus-run-session, on a clock the
// test sets, and another program's connection to it, which listens to its
// announcements.
struct ServiceFixture
{
    ControlBusAddress address = controlBusAddress(AppId);
    QList<ControlOrder> orders;
    // What the handler replies to each order. A test that wants a refusal or a failure sets it
    // before it calls.
    ControlAnswer answer;
    ElapsedOrigin::Clock::time_point now{std::chrono::microseconds(Offered)};
    // Declared after the orders, the answer and the clock, which its callbacks reach through the
    // fixture, so that it is destroyed before them.
    std::unique_ptr<DBusControlService> service;
    // A connection under a name of its own is separate from sessionBus(), so the calls and signals
    // really cross the bus.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    Listener listener;

    explicit ServiceFixture(const ControlState &state)
    {
        // The handler replies before it returns, so an order is already recorded when the caller
        // sees its answer.
        service = std::make_unique<DBusControlService>(
            QDBusConnection::sessionBus(), address,
            [this](const ControlOrder &order, const ControlService::Answer &reply) {
                orders.append(order);
                reply(answer);
            },
            state, [this] { return now; });
        // A QVERIFY here would only leave the constructor and let the test go on with a service
        // nobody can reach, so a failure ends the program.
        if (!service->offer())
            qFatal("the service is not offered");
        other.connect(QString::fromStdString(address.service), QString::fromStdString(address.path),
                      QStringLiteral("org.freedesktop.DBus.Properties"),
                      QStringLiteral("PropertiesChanged"), &listener,
                      SLOT(changed(QString, QVariantMap, QStringList)));
    }
    // Gives the name back. Otherwise connectToBus would hand the next fixture the connection
    // already registered as "other".
    ~ServiceFixture() { QDBusConnection::disconnectFromBus(QStringLiteral("other")); }

    // A call from the other program, waited for while the service serves it.
    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QString::fromStdString(address.service),
                                           QString::fromStdString(address.path), interface, method);
        message.setArguments(arguments);
        // The call must not block: the service lives in this thread and can answer only while the
        // event loop runs, which the wait below sees to.
        QDBusPendingCall pending = other.asyncCall(message);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000))
            qFatal("no answer to %s", qPrintable(method));
        return pending.reply();
    }
    QString timer() const { return QString::fromStdString(address.interface); }

    // The value comes wrapped twice, as a QDBusVariant inside the reply's QVariant. A reply
    // without such a value yields an invalid QVariant, so the caller's comparison fails instead of
    // the process crashing.
    QVariant property(const char *name)
    {
        const QDBusMessage reply =
            call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {timer(), QString::fromLatin1(name)});
        return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
    }

    // The clock moved on, and the state told at that moment.
    void tell(std::chrono::microseconds later, const ControlState &state)
    {
        // The clock moves first, because the origins the tests expect are worked out from the time
        // at which the state is told.
        now += later;
        service->setState(state);
    }

    // The program waits for events a while: what it announces arrives.
    void settle() { QTest::qWait(300); }
};

// Microseconds since 1970 at the fixture's clock.
qlonglong at(const ServiceFixture &f)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(f.now.time_since_epoch()).count();
}

// The task is the same in each state, so the expected announcements need not name it.
ControlState stateOf(bool running, int elapsed, int total)
{
    return {running, "My work", elapsed, total};
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data, which fill the rows for
// the slot of the same name. Each test, and each row, makes its own fixture, so no orders or
// announcements carry over.
class TstDBusControlService : public QObject
{
    Q_OBJECT

private slots:
    // A Stop tells the session's change more than once (the run, then the
    // total): other programs hear it once, the seconds included.
    void oneAnnouncementForWhatOneCommandChanges()
    {
        ServiceFixture f(stateOf(true, 7, 0));
        // Anything announced for the opening state would arrive during this wait and spoil the
        // count of one expected below.
        QTest::qWait(100);
        // Both states are told before the event loop runs again. The first changes Running, the
        // second Total from 0 to 7, and a single signal has to carry both.
        f.service->setState(stateOf(false, 7, 0));
        f.service->setState(stateOf(false, 7, 7));
        QTRY_COMPARE(f.listener.heard.size(), 1);
        // The first signal is in by now; a second one sent late would show up in this wait.
        QTest::qWait(200);
        QCOMPARE(f.listener.heard.size(), 1);
        const QVariantMap expected{{QStringLiteral("Running"), false},
                                   {QStringLiteral("Total"), 7}};
        QCOMPARE(f.listener.heard.front(), expected);
    }

    // The count goes on without a word: a status bar draws it from the
    // origin, which Start told along with the run.
    void ticksAnnounceNothing()
    {
        ServiceFixture f(stateOf(false, 0, 0));
        f.tell(1s, stateOf(true, 0, 0));
        // The count is 0 at the start, so the origin is the clock itself: one second after
        // Offered.
        const qlonglong started = at(f);
        QTRY_COMPARE(f.listener.heard.size(), 1);
        const QVariantMap expected{{QStringLiteral("Running"), true},
                                   {QStringLiteral("ElapsedOrigin"), started}};
        QCOMPARE(f.listener.heard.front(), expected);
        // Each tick comes 2 ms late. After five, the clock is 5.010 s past the start against a
        // count of 5, and a drift this small must leave the origin alone.
        for (int tick = 1; tick <= 5; ++tick)
            f.tell(1s + 2ms, stateOf(true, tick, 0));
        f.settle();
        QCOMPARE(f.listener.heard.size(), 1);
        // Read, they are those of now.
        QCOMPARE(f.property("Elapsed"), QVariant(5));
        // Still the moment of the start, not one worked out afresh from the clock, which would be
        // 10 ms later.
        QCOMPARE(f.property("ElapsedOrigin"), QVariant(started));
    }

    // A Stop tells the run and the new total; the count stays where the
    // origin says it ended, and is read.
    void aStopAnnouncesTheRunAndTheTotal()
    {
        ServiceFixture f(stateOf(false, 0, 0));
        f.tell(1s, stateOf(true, 0, 0));
        // The start has to be heard before more is told; otherwise it could merge with the stop
        // into one signal and the counts would not hold.
        QTRY_COMPARE(f.listener.heard.size(), 1);
        f.tell(1s, stateOf(true, 1, 0));
        f.tell(1s, stateOf(true, 2, 0));
        // The stop falls inside the third second: the clock is 2.4 s past the origin and the count
        // is 2. The odd 400 ms must not pass for a moved origin, so the expected map has no
        // ElapsedOrigin.
        f.tell(400ms, stateOf(false, 2, 0));
        f.service->setState(stateOf(false, 2, 2));
        QTRY_COMPARE(f.listener.heard.size(), 2);
        f.settle();
        QCOMPARE(f.listener.heard.size(), 2);
        const QVariantMap expected{{QStringLiteral("Running"), false},
                                   {QStringLiteral("Total"), 2}};
        QCOMPARE(f.listener.heard.back(), expected);
        QCOMPARE(f.property("Elapsed"), QVariant(2));
    }

    void theOriginMovesWhenTheCountFallsBehind_data()
    {
        // The gap is how far the clock moves, in microseconds, while the count goes up by one. The
        // origin moves by the gap less that one second, so 61 s gives 60 s.
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<qint64>("moved");
        // The machine suspended for a minute: the count stood, the clock not.
        QTest::newRow("suspend") << qint64(61'000'000) << qint64(60'000'000);
        // The schedule started again from a tick three and a half seconds late.
        QTest::newRow("stall") << qint64(4'500'000) << qint64(3'500'000);
        // An hour back, less the second that was counted: the clock moves by -3599 s and the
        // origin by -3599 - 1 = -3600 s.
        QTest::newRow("clock set back") << qint64(-3'599'000'000) << qint64(-3'600'000'000);
    }

    // The tick that finds the count and the clock parted tells the new origin, alone.
    void theOriginMovesWhenTheCountFallsBehind()
    {
        QFETCH(qint64, gap);
        QFETCH(qint64, moved);
        ServiceFixture f(stateOf(false, 0, 0));
        f.tell(1s, stateOf(true, 0, 0));
        const qlonglong started = at(f);
        // This tick is on time, so the clock and the count still agree and the start stays the
        // only announcement.
        f.tell(1s, stateOf(true, 1, 0));
        QTRY_COMPARE(f.listener.heard.size(), 1);
        // The origin is the clock less the count. The clock is now at started + 1 s + gap and the
        // count is 2, which gives started + gap - 1 s.
        f.tell(std::chrono::microseconds(gap), stateOf(true, 2, 0));
        QTRY_COMPARE(f.listener.heard.size(), 2);
        const QVariantMap expected{{QStringLiteral("ElapsedOrigin"), started + moved}};
        QCOMPARE(f.listener.heard.back(), expected);
        QCOMPARE(f.property("ElapsedOrigin"), QVariant(started + moved));
        // On time again, measured from the new origin. A third announcement would mean that the
        // service still compares with the old one.
        f.tell(1s, stateOf(true, 3, 0));
        f.settle();
        QCOMPARE(f.listener.heard.size(), 2);
    }

    // Readers of the interface's description learn that Elapsed is never
    // announced, and the others are; the methods it describes are those
    // served, with their arguments' types.
    void theDescriptionSaysWhatIsAnnounced()
    {
        ServiceFixture f(stateOf(false, 0, 0));
        const QDBusMessage reply = f.call(QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                          QStringLiteral("Introspect"));
        QXmlStreamReader xml(reply.arguments().value(0).toString());
        QMap<QString, QString> types;
        QMap<QString, QString> emits;
        QMap<QString, QString> methods;
        QString interface;
        QString property;
        QString method;
        // The description is read as a stream, so the last interface, property and method seen are
        // remembered: an arg belongs to the method before it and an annotation to the property
        // before it.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto attribute = [&](const char *name) {
                return xml.attributes().value(QLatin1String(name)).toString();
            };
            if (xml.name() == QLatin1String("interface"))
                interface = attribute("name");
            // The description covers other interfaces of the object too; their elements are passed
            // over until the Timer's name comes up.
            if (interface != f.timer())
                continue;
            if (xml.name() == QLatin1String("method")) {
                method = attribute("name");
                // Entered at once with an empty text, so that a method without arguments is
                // compared as well.
                methods.insert(method, QString());
            } else if (xml.name() == QLatin1String("arg")) {
                // Arguments are joined without a separator. For a string, a 32-bit and a 64-bit
                // integer the text is "s ini inx in", and the loop over the slots below must build
                // it the same way.
                methods[method] += attribute("type") + QLatin1Char(' ') + attribute("direction");
            } else if (xml.name() == QLatin1String("property")) {
                property = attribute("name");
                types.insert(property, attribute("type") + QLatin1Char(' ') + attribute("access"));
            } else if (xml.name() == QLatin1String("annotation") &&
                       attribute("name") ==
                           QLatin1String("org.freedesktop.DBus.Property.EmitsChangedSignal")) {
                emits.insert(property, attribute("value"));
            }
        }
        // The loop also ends at malformed XML, so the maps might hold just the part before the
        // error.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        const QMap<QString, QString> expectedTypes{
            {QStringLiteral("Running"), QStringLiteral("b read")},
            {QStringLiteral("Task"), QStringLiteral("s read")},
            {QStringLiteral("Elapsed"), QStringLiteral("i read")},
            {QStringLiteral("ElapsedOrigin"), QStringLiteral("x read")},
            {QStringLiteral("Total"), QStringLiteral("i read")}};
        QCOMPARE(types, expectedTypes);
        // Only Elapsed carries the annotation. By the D-Bus specification a property without it
        // counts as announced with its value.
        QCOMPARE(emits,
                 (QMap<QString, QString>{{QStringLiteral("Elapsed"), QStringLiteral("false")}}));

        // The methods really served are the public slots of the adaptor, a child object of the
        // service. Comparing them with the description catches a method added to one side alone.
        const auto *adaptor = f.service->findChild<QDBusAbstractAdaptor *>();
        QVERIFY(adaptor);
        const QMetaObject *meta = adaptor->metaObject();
        QMap<QString, QString> served;
        // Starting at methodOffset leaves out what is inherited from QObject, such as deleteLater,
        // which is a public slot as well.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod slot = meta->method(i);
            if (slot.methodType() != QMetaMethod::Slot || slot.access() != QMetaMethod::Public)
                continue;
            QString arguments;
            for (int p = 0; p < slot.parameterCount(); ++p)
                arguments +=
                    QLatin1String(QDBusMetaType::typeToSignature(slot.parameterMetaType(p))) +
                    QLatin1String(" in");
            served.insert(QString::fromLatin1(slot.name()), arguments);
        }
        // Two empty maps would compare equal, so one known method has to be there first.
        QVERIFY(served.contains(QStringLiteral("AddTime")));
        QCOMPARE(methods, served);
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
        // The other name only extends the Timer's, so a service that compared just the beginning
        // would be caught.
        const QString interface = timer ? f.timer() : f.timer() + QStringLiteral(".Other");
        // GetAll takes the interface alone; Get also needs the name of a property.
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
        // The map arrives still in its marshalled form, as a QDBusArgument, and qdbus_cast unpacks
        // it.
        const QVariantMap all = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        // The timer already runs at 18 seconds when the service is made, so its origin lies that
        // far before the clock: 1798621200123456 - 18000000 = 1798621182123456.
        const QVariantMap expected{{QStringLiteral("Running"), true},
                                   {QStringLiteral("Task"), QStringLiteral("My work")},
                                   {QStringLiteral("Elapsed"), 18},
                                   {QStringLiteral("ElapsedOrigin"), Offered - 18'000'000},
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
        // The error names come from the same address as the service, so they follow the
        // application id.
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
        // The order is recorded for a refusal or a failure too, since those are the handler's own
        // answers and not the bus's.
        QCOMPARE(f.orders.size(), 1);
        // The method names double as the words commandNamed knows. A new row needs a name it
        // recognises, because the result is dereferenced.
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
        // Above 2147483647, the largest signed 32-bit value: cut to 32 bits on the way, it would
        // arrive as -192522496.
        const std::int64_t when = 4102444800; // 2100-01-01 00:00 UTC
        // The cast to qlonglong settles the D-Bus type, a 64-bit x. On 64-bit Linux std::int64_t
        // is long, which is a different type to QVariant.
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
        // The literal fits an int and is therefore sent as a 32-bit i, although its value would be
        // a fine moment. The type alone has to make the call fail.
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
        // The error must come before the handler is reached; an order recorded here would mean
        // that the arguments had been converted or filled in.
        QVERIFY(f.orders.isEmpty());
    }
};

// The bus needs an event loop but no display, so a QCoreApplication is enough. The moc output is
// included below because classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(TstDBusControlService)
#include "tst_dbuscontrolservice.moc"
