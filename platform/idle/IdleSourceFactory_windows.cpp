#include "IdleSourceFactory.h"
#include "LastInputIdleSource_windows.h"

std::unique_ptr<IdleSource> createIdleSource(const std::filesystem::path &)
{
    // Every Windows desktop keeps the time of the last input, in a library
    // the program loads anyway: no module.
    return std::make_unique<LastInputIdleSource>();
}
