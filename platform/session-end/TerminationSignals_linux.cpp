/*
 * Carries a signal out of its handler into the event loop through a pipe: the handler writes a
 * byte, the notifier wakes on the read end, and received() is emitted there. The pipe is shared by
 * the whole process and made before the handlers are installed, so that they have somewhere to
 * write.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeFds[2] = {-1, -1};

void onSignal(int)
{
    // Only an async-signal-safe write here; the work happens in the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(wakeFds[1], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Drained until the non-blocking read fails, so that signals already waiting together give
        // one received().
        while (read(wakeFds[0], bytes, sizeof bytes) > 0) {
        }
        emit received();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}
