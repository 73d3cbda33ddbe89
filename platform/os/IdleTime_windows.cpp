#include "IdleTime.h"

#include <windows.h>

namespace {

class WindowsIdleSource : public IdleSource
{
public:
    std::uint32_t idleSeconds() override
    {
        LASTINPUTINFO info{};
        info.cbSize = sizeof info;
        GetLastInputInfo(&info);
        // Read after the last input, so the input is never later than now.
        const DWORD now = GetTickCount();
        return idleSecondsFromTicks(now, info.dwTime);
    }
};

} // namespace

std::unique_ptr<IdleSource> createIdleSource()
{
    return std::make_unique<WindowsIdleSource>();
}
