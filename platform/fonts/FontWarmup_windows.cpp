#include "FontWarmup.h"

void startFontWarmup()
{
    // The system's fonts are ready for every program from the start.
}
