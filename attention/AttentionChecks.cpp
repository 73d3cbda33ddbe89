/*
 * Decides from a snapshot of the run's state whether to notify or stop, keeping nothing between
 * ticks and leaving the acting to the caller.
 */
#include "AttentionChecks.h"

#include "IdleSource.h"

#include <algorithm>
#include <cmath>

namespace AttentionChecks {

std::optional<Balloon> NotificationCheck(const Inputs &inputs, const MessageTable &messages)
{
    if (!inputs.notificationChecked)
        return std::nullopt;
    // The spin edit keeps the period within 10 to 1000; nothing else may make
    // it a divisor below 1.
    const double period = inputs.notificationPeriod;
    // NaN would pass through clamp, and casting it is undefined, so it becomes 1; 2.9 gives 2 and
    // 0 gives 1.
    const std::int64_t n =
        std::isnan(period) ? 1
                           : static_cast<std::int64_t>(std::clamp(std::trunc(period), 1.0, 1e15));
    const std::int64_t elapsed = inputs.elapsedSeconds;
    if (elapsed % n != 0)
        return std::nullopt;
    return Balloon{inputs.taskName, messages.MsgTimePrefix + inputs.displayText};
}

bool InactivityCheck(const Inputs &inputs, IdleSource &idle)
{
    if (!inputs.inactivityChecked || !inputs.running)
        return false;
    // Strictly longer: with a timeout of 60, 60 idle seconds pass and 61 stop the run.
    return inputs.inactivityTimeout < static_cast<double>(idle.idleSeconds());
}

Balloon inactivityBalloon(const MessageTable &messages)
{
    return {messages.MsgInactiveTitle, messages.MsgInactiveText};
}

} // namespace AttentionChecks
