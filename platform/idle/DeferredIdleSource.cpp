/*
 * Calls the factory at most once while it yields a source, then passes each question on to that
 * source.
 */
#include "DeferredIdleSource.h"

DeferredIdleSource::DeferredIdleSource(Factory factory) : m_factory(std::move(factory)) {}

void DeferredIdleSource::create()
{
    if (!m_source)
        m_source = m_factory();
}

std::uint32_t DeferredIdleSource::idleSeconds()
{
    create();
    return m_source->idleSeconds();
}
