#pragma once

#include "TaskList.h"

#include <cstdint>
#include <string>

// The tracking core: the task list, the run counter and the two clock texts
// the window shows. What else Start, tick and Stop do belongs to the session.
class Tracker
{
public:
    // What Stop leaves for the log: the task's name, the run and the new total.
    struct Fold
    {
        CodePageText taskName;
        std::int32_t runSeconds;
        std::int32_t newTotal;
    };

    // The run works on a task list that its owner keeps.
    explicit Tracker(TaskList &tasks) : m_tasks(tasks) {}

    // A run from 0, the display at 00:00 and the selected task's total shown.
    void start();
    // One second of the run. A tick that arrives while stopped is dropped:
    // false then.
    bool tick();
    // Ends the run and folds it into the selected line, whose new total is shown.
    Fold stop();
    // Ends the run as Stop does with only its first seconds counted (at most
    // those it has); the display shows what was counted.
    Fold stopAfter(std::int32_t seconds);

    // The display text for a count ("05:07", "1:05:07").
    void showElapsedTime(std::int32_t seconds);
    // The selected task's stored total; with nothing selected the text stays.
    void showTaskTotal();
    CodePageText currentTaskName() const { return m_tasks.currentTaskName(); }

    bool isRunning() const { return m_running; }
    std::int32_t elapsedSeconds() const { return m_elapsedSeconds; }
    const std::string &displayText() const { return m_displayText; }
    const std::string &totalText() const { return m_totalText; }

    TaskList &tasks() { return m_tasks; }
    const TaskList &tasks() const { return m_tasks; }

private:
    TaskList &m_tasks;
    bool m_running = false;
    std::int32_t m_elapsedSeconds = 0;
    std::string m_displayText = " 00:00 ";
    std::string m_totalText = "00:00:00";
};
