#include "LastInputIdleSource_windows.h"

#include <windows.h>

std::uint32_t LastInputIdleSource::idleSeconds()
{
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    if (!GetLastInputInfo(&info))
        return 0;
    // Read after the last input, so the input is never later than now.
    const DWORD now = GetTickCount();
    return idleSecondsFromTicks(now, info.dwTime);
}
