#pragma once

#include "TickSchedule.h"

// The clock the tick timers run on: monotonic, and standing still while the
// machine is suspended, so a suspended machine adds nothing to a run.
TickSchedule::TimePoint monotonicNow();
