#include "Tracker.h"

#include "TaskEntry.h"
#include "TimeFormat.h"

#include <algorithm>
#include <limits>

namespace {

// A total that would leave the 32-bit range stays at its end: a wider number
// would read back as 0 and the task's hours would be lost.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b)
{
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<std::int32_t>(std::clamp<long long>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

Tracker::Tracker(TaskList tasks) : m_tasks(std::move(tasks)) {}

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

Tracker::Fold Tracker::stop()
{
    m_running = false;
    Fold fold{CodePageText(), m_elapsedSeconds, m_elapsedSeconds};
    if (const CodePageText *line = m_tasks.selectedLine()) {
        const TaskEntry entry = TaskEntry::fromLine(*line);
        fold.taskName = entry.name;
        fold.newTotal = saturatingAdd(entry.total(), m_elapsedSeconds);
        m_tasks.replaceSelected(TaskEntry::lineWithTotal(entry.name, fold.newTotal));
    }
    showTaskTotal();
    return fold;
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
