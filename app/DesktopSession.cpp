/*
 * Creates the QApplication while a message handler of its own is installed, which collects the
 * toolkit's messages in a list. On success the earlier handler is put back and the list is told
 * through it; on a fatal message the process ends inside the handler, so openDesktopSession does
 * not return.
 */
#include "DesktopSession.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Owns copies of the strings, since a QMessageLogContext has only bare pointers, which need not
// outlast the handler's call.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The first thing the toolkit said is its reason ("could not connect to
    // display"); its last words are the advice to reinstall.
    const QString reason = held.empty() ? text : held.front().text;
    std::fprintf(stderr, "hourwick: Hourwick needs a desktop session (X11 or Wayland): %s\n",
                 qPrintable(reason.trimmed()));
    std::fflush(stderr);
    // Returning would let Qt abort after the fatal message. _Exit runs no destructors or exit
    // handlers and need not flush streams, hence the flush before it.
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> openDesktopSession(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Must come before the loop: with holdMessage still installed, qt_message_output would append
    // to held while the loop walks it.
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
    return application;
}
