#pragma once

#include "CodePageText.h"
#include "FileStore.h"
#include "LocalTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ActivityLog;
class RunRecord;
class SettingsFile;

// What the start does with a run that a crash cut short, before the window
// shows: the run is folded into its task's line in the settings' memory copy
// as Stop folds it, saved, logged with the usual line, and its record removed.
// When the line is no longer there the run is only logged, under its name.
class RunRecovery
{
public:
    struct Recovered
    {
        CodePageText taskName;
        std::int32_t runSeconds = 0;
        // Whether the run is in its task's total, or only in the log.
        bool folded = false;
    };
    struct Outcome
    {
        std::optional<Recovered> recovered;
        // For the user: what could not be saved or logged.
        std::vector<std::string> errors;
    };

    static Outcome recover(RunRecord &record, SettingsFile &settings, ActivityLog &log,
                           const LocalTime &now);
};
