/*
 * Counts a run in m_elapsedSeconds and keeps both clock texts in step with it. Ticks leave the
 * task list alone; only stop writes the run into the selected line.
 */
#include "Tracker.h"

#include "TaskEntry.h"
#include "TimeFormat.h"
#include "WholeNumber.h"

#include <algorithm>

void Tracker::start()
{
    m_elapsedSeconds = 0;
    showElapsedTime(0);
    showTaskTotal();
    m_running = true;
}

bool Tracker::tick()
{
    if (!m_running)
        return false;
    m_elapsedSeconds = saturatingAdd(m_elapsedSeconds, 1);
    showElapsedTime(m_elapsedSeconds);
    showTaskTotal();
    return true;
}

// Call once per run: the count stays until the next start, and a second call would add it again.
Tracker::Fold Tracker::stop()
{
    m_running = false;
    Fold fold{CodePageText(), m_elapsedSeconds, m_elapsedSeconds};
    if (const CodePageText *line = m_tasks.selectedLine()) {
        const TaskEntry entry = TaskEntry::fromLine(*line);
        fold.taskName = entry.name;
        // A run of 25 seconds turns "Fix @ 100" into "Fix @ 125".
        fold.newTotal = saturatingAdd(entry.total(), m_elapsedSeconds);
        m_tasks.replaceSelected(TaskEntry::lineWithTotal(entry.name, fold.newTotal));
    }
    showTaskTotal();
    return fold;
}

Tracker::Fold Tracker::stopAfter(std::int32_t seconds)
{
    // Shortened before stop, which folds whatever count it finds.
    m_elapsedSeconds = std::clamp(seconds, 0, m_elapsedSeconds);
    showElapsedTime(m_elapsedSeconds);
    return stop();
}

void Tracker::showElapsedTime(std::int32_t seconds)
{
    m_displayText = elapsedTimeText(seconds);
}

void Tracker::showTaskTotal()
{
    const CodePageText *line = m_tasks.selectedLine();
    if (!line)
        return;
    m_totalText = totalTimeText(TaskEntry::fromLine(*line).total());
}
