#pragma once

class AttentionView;
class IdleSource;

// The two checks the run makes on every tick, in this order.
class AttentionChecks
{
public:
    AttentionChecks(AttentionView &view, IdleSource &idle) : m_view(view), m_idle(idle) {}

    // While the box is ticked, a balloon naming the task and the run's time at
    // every multiple of the period (never below 1 second).
    void NotificationCheck();

    // While the box is ticked and a run is on, stops the run when the user has
    // been idle for longer than the timeout: the window comes back, the whole
    // run is kept, and a balloon says why the clock stopped.
    void InactivityCheck();

private:
    AttentionView &m_view;
    IdleSource &m_idle;
};
