#include "IdleSourceFactory.h"
#include "LastInputIdleSource_windows.h"

std::unique_ptr<IdleSource> createIdleSource()
{
    // Every Windows desktop keeps the time of the last input.
    return std::make_unique<LastInputIdleSource>();
}
