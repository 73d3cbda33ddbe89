#include "FileSizeLimit.h"

void keepRunningAtFileSizeLimit()
{
    // Windows puts no such limit on a process.
}
