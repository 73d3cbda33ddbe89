// Types one Shift key on a headless mutter through its remote desktop
// service, as a remote desktop client would: input that mutter counts as the
// user's. The session lives as long as its creator, so this program holds it
// while it types.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <cstdio>

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

bool sessionCall(const QString &path, const QString &method, const QVariantList &args = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        Service, path, QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), method);
    message.setArguments(args);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(method), qPrintable(reply.errorMessage()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDBusReply<QDBusObjectPath> session = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(Service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                       QStringLiteral("org.gnome.Mutter.RemoteDesktop"),
                                       QStringLiteral("CreateSession")),
        QDBus::Block, 5000);
    if (!session.isValid()) {
        std::fprintf(stderr, "CreateSession: %s\n", qPrintable(session.error().message()));
        return 1;
    }
    const QString path = session.value().path();
    const unsigned shift = 0xffe1;
    const bool typed = sessionCall(path, QStringLiteral("Start")) &&
                       sessionCall(path, QStringLiteral("NotifyKeyboardKeysym"), {shift, true}) &&
                       sessionCall(path, QStringLiteral("NotifyKeyboardKeysym"), {shift, false});
    sessionCall(path, QStringLiteral("Stop"));
    return typed ? 0 : 1;
}
