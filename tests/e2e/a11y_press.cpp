// Presses a button of a running program through the accessibility bus, as a
// screen reader would: a way to drive a window on a compositor that takes no
// synthetic pointer input, without that counting as the user's input. With
// --names instead of a button, prints the name of everything the windows of
// every program of that name show (labels, the list's lines, buttons), one a
// line, as a screen reader would read them.
// Usage: a11y_press APPLICATION BUTTON|--names. Exits 0 once the button was
// pressed or the names printed.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

const QString Root = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

using Node = std::pair<QString, QString>; // bus name, object path

QDBusMessage call(const QDBusConnection &bus, const Node &node, const QString &interface,
                  const QString &method, const QVariantList &args = {})
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(node.first, node.second, interface, method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, 2000);
}

std::vector<Node> children(const QDBusConnection &bus, const Node &node)
{
    std::vector<Node> result;
    const QDBusMessage reply = call(bus, node, Accessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        result.emplace_back(service, path.path());
    }
    list.endArray();
    return result;
}

QString name(const QDBusConnection &bus, const Node &node)
{
    const QDBusMessage reply = call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {Accessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

bool press(const QDBusConnection &bus, const Node &node, const QString &button, int depth)
{
    if (depth > 8)
        return false;
    for (const Node &child : children(bus, node)) {
        if (name(bus, child) == button) {
            const QDBusMessage reply = call(bus, child, QStringLiteral("org.a11y.atspi.Action"),
                                            QStringLiteral("DoAction"), {0});
            return reply.type() == QDBusMessage::ReplyMessage;
        }
        if (press(bus, child, button, depth + 1))
            return true;
    }
    return false;
}

void printNames(const QDBusConnection &bus, const Node &node, int depth)
{
    if (depth > 8)
        return;
    for (const Node &child : children(bus, node)) {
        std::printf("%s\n", qPrintable(name(bus, child)));
        printNames(bus, child, depth + 1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: a11y_press APPLICATION BUTTON|--names\n", stderr);
        return 2;
    }
    const QString application = QString::fromLocal8Bit(argv[1]);
    const QString button = QString::fromLocal8Bit(argv[2]);
    const QDBusReply<QString> address =
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        std::fputs("no accessibility bus\n", stderr);
        return 1;
    }
    const QDBusConnection bus =
        QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    const bool names = button == QLatin1String("--names");
    bool found = false;
    for (const Node &program : children(bus, {QStringLiteral("org.a11y.atspi.Registry"), Root})) {
        if (name(bus, program) != application)
            continue;
        found = true;
        if (names)
            printNames(bus, program, 0);
        else if (press(bus, program, button, 0))
            return 0;
    }
    if (names && found)
        return 0;
    std::fprintf(stderr, "no button \"%s\" in %s\n", argv[2], argv[1]);
    return 1;
}
