/*
 * Starts a detached thread that sleeps for the limit and then ends the process, unless the program
 * has ended before.
 */
#include "EndingDeadline.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <windows.h>

void limitEnding(int seconds)
{
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fputs("hourwick: the program did not end in time and was ended\n", stderr);
        std::fflush(stderr);
        ExitProcess(1);
    }).detach();
}
