#pragma once

#include "RunControls.h"
#include "TaskList.h"

#include <cstdint>
#include <string>

class RunSteps;

// The tracking core: the task list, the run counter with Start, tick and Stop,
// and the two clock texts the window shows.
class Tracker
{
public:
    explicit Tracker(RunSteps &steps, TaskList tasks = TaskList::designDefault());

    void start();
    // One second of the run. Ticks that arrive while stopped are dropped.
    void tick();
    // Ends the run and folds it into the selected line. Returns false when
    // saving the settings or the log line failed.
    bool stop();
    // The display's double-click: Stop while running, Start otherwise.
    void toggle();

    // The display text for a count ("05:07", "1:05:07").
    void showElapsedTime(std::int32_t seconds);
    // The selected task's stored total; with nothing selected the text stays.
    void showTaskTotal();
    std::string currentTaskName() const { return m_tasks.currentTaskName(); }

    bool isRunning() const { return m_controls.tickTimerEnabled; }
    std::int32_t elapsedSeconds() const { return m_elapsedSeconds; }
    const std::string &displayText() const { return m_displayText; }
    const std::string &totalText() const { return m_totalText; }
    const RunControls &controls() const { return m_controls; }
    void setDisplayColor(std::uint32_t color) { m_controls.displayColor = color; }

    TaskList &tasks() { return m_tasks; }
    const TaskList &tasks() const { return m_tasks; }

private:
    struct Fold
    {
        std::string taskName;
        std::int32_t newTotal;
    };
    Fold foldRun();
    void setTaskControlsEnabled(bool enabled);

    RunSteps &m_steps;
    TaskList m_tasks;
    RunControls m_controls;
    std::int32_t m_elapsedSeconds = 0;
    std::string m_displayText = " 00:00 ";
    std::string m_totalText = "00:00:00";
};
