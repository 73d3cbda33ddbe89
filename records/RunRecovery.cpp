#include "RunRecovery.h"

#include "TaskEntry.h"
#include "TimeFormat.h"
#include "WholeNumber.h"

#include <algorithm>
#include <chrono>

namespace {

// Ticks come at least a second apart, but the first may come early and the
// moments are whole seconds.
constexpr std::int64_t TicksAllowedOver = 2;
// The local clock of the earlier format may have moved by summer time.
constexpr std::int64_t SummerTimeShift = 3600;

std::int64_t localSeconds(const LocalTime &t)
{
    const std::chrono::sys_days day{std::chrono::year(t.year) / static_cast<unsigned>(t.month) /
                                    static_cast<unsigned>(t.day)};
    return day.time_since_epoch().count() * std::int64_t(86400) + t.hour * 3600 + t.minute * 60 +
           t.second;
}

// The inverse of localSeconds.
LocalTime localTimeAt(std::int64_t seconds)
{
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const std::int64_t inDay = seconds - days * 86400;
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(inDay / 3600),
            static_cast<int>(inDay % 3600 / 60),
            static_cast<int>(inDay % 60),
            0};
}

// Where the list holds the line: at the recorded place, else at the first
// place that holds it; -1 when it holds it nowhere.
int placeOf(const TaskList &tasks, int recorded, const CodePageText &line, bool anywhere)
{
    const std::vector<CodePageText> &lines = tasks.lines();
    if (recorded >= 0 && recorded < tasks.size() &&
        lines[static_cast<std::size_t>(recorded)] == line)
        return recorded;
    const auto found = anywhere ? std::find(lines.begin(), lines.end(), line) : lines.end();
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

} // namespace

std::int64_t RunRecovery::elapsedSeconds(const RunRecord::Run &run, const LocalTime &now)
{
    const std::int64_t seconds =
        run.written ? std::min(*run.written, now.secondsSinceEpoch) - run.started.secondsSinceEpoch
                    : localSeconds(now) - localSeconds(run.started);
    return std::max<std::int64_t>(seconds, 0);
}

LocalTime RunRecovery::lastTick(const RunRecord::Run &run, std::int32_t runSeconds,
                                const LocalTime &now)
{
    // A last write later than now: the clock went back since.
    if (run.written && *run.written > now.secondsSinceEpoch)
        return now;
    if (run.writtenLocal)
        return *run.writtenLocal;
    const std::int64_t elapsed = elapsedSeconds(run, now);
    const std::int64_t sinceStart =
        run.written ? elapsed : std::min<std::int64_t>(runSeconds, elapsed);
    LocalTime ended = localTimeAt(localSeconds(run.started) + sinceStart);
    ended.secondsSinceEpoch = run.started.secondsSinceEpoch + sinceStart;
    return ended;
}

RunRecovery::Taken RunRecovery::take(RunRecord::Contents record, TaskList &tasks,
                                     const LocalTime &now)
{
    Taken outcome;
    if (record.tasks)
        tasks = std::move(*record.tasks);
    if (!record.run)
        return outcome;
    const RunRecord::Run &run = *record.run;

    std::int32_t ticks = run.ticks;
    const std::int64_t elapsed = elapsedSeconds(run, now);
    const std::int64_t allowedOver = TicksAllowedOver + (run.written ? 0 : SummerTimeShift);
    if (ticks > elapsed + allowedOver) {
        outcome.recordedTicks = ticks;
        ticks = static_cast<std::int32_t>(std::min<std::int64_t>(elapsed, ticks));
    }

    const CodePageText before(run.lineText);
    const TaskEntry recorded = TaskEntry::fromLine(before);
    const std::int32_t total = saturatingAdd(recorded.total(), ticks);
    const CodePageText after = TaskEntry::lineWithTotal(recorded.name, total);
    Recovered recovered{recorded.name, ticks, ticks, false, lastTick(run, ticks, now)};
    // The recorded place first, with the line as it was at Start or, when the
    // run's Stop had saved it just before the program died (before it could
    // remove the record and log the run), as Stop left it; then any place.
    for (const bool anywhere : {false, true}) {
        if (run.line == TaskList::NoSelection || recovered.folded)
            break;
        if (const int place = placeOf(tasks, run.line, before, anywhere); place >= 0) {
            tasks.select(place);
            tasks.replaceSelected(after);
            recovered.total = total;
            recovered.folded = true;
        } else if (const int saved = placeOf(tasks, run.line, after, anywhere); saved >= 0) {
            tasks.select(saved);
            recovered.total = total;
            recovered.folded = true;
        }
    }
    outcome.recovered = recovered;
    return outcome;
}

RunRecovery::Outcome RunRecovery::recover(RunRecord &record, TaskList &tasks, const LocalTime &now)
{
    Outcome outcome;
    RunRecord::ReadResult file = record.read();
    const std::string name = "The record of a run in \"" + record.path().string() + "\"";
    if (!file.exists)
        return outcome;
    if (file.error) {
        // Not a file the program could read, nor one it may replace.
        record.leaveAlone();
        outcome.errors.push_back(*file.error);
        return outcome;
    }
    if (!file.contents) {
        const RunRecord::KeptAside kept = record.keepAside(file.bytes);
        if (kept.error) {
            record.leaveAlone();
            outcome.errors.push_back(name +
                                     " does not read, and cannot be kept aside: " + *kept.error);
        } else {
            outcome.errors.push_back(name + " does not read; nothing was taken from it, and it " +
                                     "is kept as it was in \"" + kept.path.string() + "\"");
        }
        return outcome;
    }
    const Taken taken = take(std::move(*file.contents), tasks, now);
    outcome.taken = true;
    outcome.recovered = taken.recovered;
    if (taken.recordedTicks) {
        const RunRecord::KeptAside kept = record.keepAside(file.bytes);
        std::string error = name + " counts " + totalTimeText(*taken.recordedTicks) +
                            ", more than the " + totalTimeText(taken.recovered->runSeconds) +
                            " from the run's start to the record's last write; the run was " +
                            "taken as " + totalTimeText(taken.recovered->runSeconds);
        error += kept.error
                     ? ", and the record could not be kept: " + *kept.error
                     : ", and the record is kept as it was in \"" + kept.path.string() + "\"";
        outcome.errors.push_back(error);
    }
    return outcome;
}
