#include "Tracker.h"

#include "RunSteps.h"
#include "TaskEntry.h"
#include "TimeFormat.h"
#include "WholeNumber.h"

Tracker::Tracker(RunSteps &steps, TaskList tasks) : m_steps(steps), m_tasks(std::move(tasks)) {}

void Tracker::start()
{
    m_elapsedSeconds = 0;
    showElapsedTime(0);
    showTaskTotal();
    m_steps.startSound();
    m_controls.tictacColor = ColorRunning;
    m_controls.tickTimerEnabled = true;
    m_steps.setTickTimerEnabled(true);
    m_controls.displayColor = ColorRunning;
    m_controls.startEnabled = false;
    m_controls.stopEnabled = true;
    setTaskControlsEnabled(false);
    m_controls.reminderEnabled = false;
    m_steps.setReminderEnabled(false);
}

void Tracker::tick()
{
    if (!isRunning())
        return;
    m_elapsedSeconds = saturatingAdd(m_elapsedSeconds, 1);
    showElapsedTime(m_elapsedSeconds);
    showTaskTotal();
    m_steps.setTrayHint(currentTaskName() + ": " + m_displayText);
    m_steps.notificationCheck();
    m_steps.inactivityCheck();
}

bool Tracker::stop()
{
    m_controls.tickTimerEnabled = false;
    m_steps.setTickTimerEnabled(false);
    m_controls.displayColor = ColorStopped;
    m_controls.tictacColor = ColorStopped;
    m_controls.stopEnabled = false;
    m_controls.startEnabled = true;
    m_steps.stopSound();
    setTaskControlsEnabled(true);
    m_controls.reminderEnabled = true;
    m_steps.setReminderEnabled(true);
    const Fold fold = foldRun();
    showTaskTotal();
    // A failed settings write does not cost the run its log line: the run is
    // already in the list and reaches the file with the next successful save.
    const bool saved = m_steps.saveSettings();
    const bool logged = m_steps.appendLogLine(fold.taskName, m_elapsedSeconds, fold.newTotal);
    return saved && logged;
}

void Tracker::toggle()
{
    if (isRunning())
        stop();
    else
        start();
}

void Tracker::showElapsedTime(std::int32_t seconds)
{
    m_displayText = elapsedTimeText(seconds);
}

void Tracker::showTaskTotal()
{
    const std::string *line = m_tasks.selectedLine();
    if (!line)
        return;
    m_totalText = totalTimeText(TaskEntry::fromLine(*line).total());
}

Tracker::Fold Tracker::foldRun()
{
    const std::string *line = m_tasks.selectedLine();
    if (!line)
        return {std::string(), m_elapsedSeconds};
    const TaskEntry entry = TaskEntry::fromLine(*line);
    const std::int32_t newTotal = saturatingAdd(entry.total(), m_elapsedSeconds);
    Fold fold{entry.name, newTotal};
    m_tasks.replaceSelected(TaskEntry::lineWithTotal(entry.name, newTotal));
    return fold;
}

void Tracker::setTaskControlsEnabled(bool enabled)
{
    m_controls.taskListEnabled = enabled;
    m_controls.addEnabled = enabled;
    m_controls.deleteEnabled = enabled;
    m_controls.resetEnabled = enabled;
}
