#include "FontWarmup.h"

#include <fontconfig/fontconfig.h>

#include <thread>

void startFontWarmup()
{
    // fontconfig initialises its default configuration atomically, so the
    // toolkit's own first call simply finds it done (or finishes it itself).
    std::thread([] { FcInit(); }).detach();
}
