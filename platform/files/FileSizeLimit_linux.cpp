#include "FileSizeLimit.h"

#include <csignal>

void keepRunningAtFileSizeLimit()
{
    // The system ends a process with this signal when a write goes beyond
    // its file size limit.
    std::signal(SIGXFSZ, SIG_IGN);
}
