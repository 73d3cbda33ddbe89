#include "ElapsedOrigin.h"

using namespace std::chrono_literals;

ElapsedOrigin::ElapsedOrigin(bool running, std::int32_t elapsed, Clock::time_point now)
    : m_origin(originAt(elapsed, now)), m_running(running), m_elapsed(elapsed)
{
}

bool ElapsedOrigin::update(bool running, std::int32_t elapsed, Clock::time_point now)
{
    const bool started = running && !m_running;
    const bool ticked = running && elapsed != m_elapsed;
    m_running = running;
    m_elapsed = elapsed;
    if (started)
        return moveTo(originAt(elapsed, now));
    if (!ticked)
        return false;
    // Only a tick tells where the count stands: between two, the clock runs
    // ahead of it by up to two seconds when the next tick is late.
    const Microseconds origin = originAt(elapsed, now);
    const auto parted = origin - m_origin;
    if (parted < 1s && parted > -1s)
        return false;
    return moveTo(origin);
}

ElapsedOrigin::Microseconds ElapsedOrigin::originAt(std::int32_t elapsed, Clock::time_point now)
{
    return std::chrono::floor<std::chrono::microseconds>(now) - std::chrono::seconds(elapsed);
}

bool ElapsedOrigin::moveTo(Microseconds origin)
{
    if (origin == m_origin)
        return false;
    m_origin = origin;
    return true;
}
