#include "FontWarmup.h"

void startFontWarmup()
{
    // Windows keeps its font list in the system; there is nothing to load.
}
