/*
 * Stands in for the steps that accompany a run and writes each call into one list, so that a test
 * can compare their order. The flags and the callback, set before the run, let a test make a step
 * fail or act in the middle of it. A helper builds a task list with a chosen selection.
 */
#pragma once

#include "RunSteps.h"
#include "Tracker.h"

#include <functional>
#include <string>
#include <vector>

// Records every step the tracker calls, in order, with the state it saw.
class RecordingSteps : public RunSteps
{
public:
    std::vector<std::string> calls;
    // Set to false, this makes the step report failure; the call is recorded all the same.
    bool saveSucceeds = true;
    bool logSucceeds = true;
    // Runs after the check itself is recorded, so steps it sets off come later in calls. Left
    // empty, it is skipped.
    std::function<void()> onInactivityCheck;

    struct LogLine
    {
        std::string taskText;
        std::int32_t run;
        std::int32_t total;
        bool operator==(const LogLine &) const = default;
    };
    std::vector<LogLine> logLines;
    std::vector<std::string> hints;

    void startSound() override { calls.push_back("startSound"); }
    void setTickTimerEnabled(bool enabled) override
    {
        calls.push_back(enabled ? "tickTimer on" : "tickTimer off");
    }
    void setReminderEnabled(bool enabled) override
    {
        calls.push_back(enabled ? "reminder on" : "reminder off");
    }
    void setTrayHint(const std::string &hint) override
    {
        calls.push_back("trayHint");
        hints.push_back(hint);
    }
    void notificationCheck() override { calls.push_back("notificationCheck"); }
    void inactivityCheck() override
    {
        calls.push_back("inactivityCheck");
        if (onInactivityCheck)
            onInactivityCheck();
    }
    void stopSound() override { calls.push_back("stopSound"); }
    bool saveSettings() override
    {
        calls.push_back("saveSettings");
        return saveSucceeds;
    }
    bool appendLogLine(const std::string &taskText, std::int32_t run, std::int32_t total) override
    {
        calls.push_back("appendLogLine");
        logLines.push_back({taskText, run, total});
        return logSucceeds;
    }
};

// The lines go in before the selection, because the index refers to them.
inline TaskList taskListOf(std::vector<std::string> lines, int selected)
{
    TaskList list;
    list.setLines(std::move(lines));
    list.select(selected);
    return list;
}
