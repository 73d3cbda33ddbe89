#include "FileSizeLimit.h"

#include <csignal>

void keepRunningAtFileSizeLimit()
{
    // Only POSIX systems limit a process's file size, and end it with this
    // signal when a write goes beyond the limit.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
