#pragma once

#include "IdleSource.h"

// Idle time that the test sets.
class FakeIdle : public IdleSource
{
public:
    std::uint32_t seconds = 0;
    std::uint32_t idleSeconds() override { return seconds; }
};
