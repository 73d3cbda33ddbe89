/*
 * Gives the ending signals back their default action, in place of the handlers TerminationSignals
 * installed, then arms an alarm whose handler ends the process.
 */
#include "EndingDeadline.h"

#include <csignal>
#include <initializer_list>
#include <unistd.h>

namespace {

void onDeadline(int)
{
    static const char message[] = "hourwick: the program did not end in time and was ended\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    // Unlike exit, _exit may be called from a signal handler; it runs no destructors or atexit
    // functions that could hang.
    _exit(1);
}

} // namespace

void limitEnding(int seconds)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    action.sa_handler = onDeadline;
    sigaction(SIGALRM, &action, nullptr);
    alarm(static_cast<unsigned>(seconds));
}
