/*
 * Ignores SIGXFSZ, so a write past the limit fails with EFBIG instead of ending the process.
 */
#include "FileSizeLimit.h"

#include <csignal>

void keepRunningAtFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
