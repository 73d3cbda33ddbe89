#include "TerminationSignals.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <windows.h>

// A Windows desktop ends a program through its window (the session's end
// reaches it as a message the toolkit turns into a close), not by signals.
TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::limitEnding(int seconds)
{
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fputs("hourwick: the program did not end in time and was ended\n", stderr);
        ExitProcess(1);
    }).detach();
}
