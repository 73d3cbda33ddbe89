/*
 * Reports no session bus at once, whatever the wait, so disregarding it does nothing.
 */
#include "SessionBus.h"

SessionBus::Answer SessionBus::ask(std::chrono::milliseconds)
{
    return Answer::Absent;
}

void SessionBus::disregard() {}
