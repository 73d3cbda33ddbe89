#pragma once

#include "IdleSource.h"

// Windows: the idle time from the system's last-input time
// (GetLastInputInfo), on the millisecond tick count that wraps every 49.7 days.
class LastInputIdleSource : public IdleSource
{
public:
    std::uint32_t idleSeconds() override;
};
