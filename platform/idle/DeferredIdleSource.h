#pragma once

#include "IdleSource.h"

#include <functional>
#include <memory>

// An idle source made once the window is up rather than before it: asking
// the desktop which source it has takes a round trip or a bus call. The
// first question makes it, if the start has not made it yet.
class DeferredIdleSource : public IdleSource
{
public:
    using Factory = std::function<std::unique_ptr<IdleSource>()>;

    explicit DeferredIdleSource(Factory factory);

    // Makes the source, once.
    void create();
    std::uint32_t idleSeconds() override;

private:
    Factory m_factory;
    std::unique_ptr<IdleSource> m_source;
};
