#include "FileSizeLimit.h"

void keepRunningAtFileSizeLimit()
{
    // Windows has no such limit; a write that cannot be done fails as usual.
}
