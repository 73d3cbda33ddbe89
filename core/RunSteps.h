#pragma once

#include <cstdint>
#include <string>

// The steps of Start, tick and Stop that belong to the rest of the program:
// sound, timers, tray, attention checks and records. The tracker calls them at
// their fixed places in each sequence.
class RunSteps
{
public:
    virtual ~RunSteps() = default;

    // Start: point the player at the tic-tac sound and play it if the box is ticked.
    virtual void startSound() = 0;
    virtual void setTickTimerEnabled(bool enabled) = 0;
    virtual void setReminderEnabled(bool enabled) = 0;
    // Tick: the notification-area tip, then the two attention checks.
    virtual void setTrayHint(const std::string &hint) = 0;
    virtual void notificationCheck() = 0;
    virtual void inactivityCheck() = 0;
    virtual void stopSound() = 0;
    // Stop: store and write the settings. Returns false when that failed
    // (the failure has been reported to the user).
    virtual bool saveSettings() = 0;
    // Stop: one log line. Returns false when that failed (already reported).
    virtual bool appendLogLine(const std::string &taskText, std::int32_t runSeconds,
                               std::int32_t totalSeconds) = 0;
};
