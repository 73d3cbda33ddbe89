// The crash record's reader: whatever reads is written back to the same bytes
// and read again to the same record; taken into a list, a record changes at
// most its run's line, by no more than the time its moments allow.
#include "RunRecord.h"
#include "RunRecovery.h"
#include "TaskEntry.h"
#include "WholeNumber.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool sameLists(const TaskList &a, const TaskList &b)
{
    return a.lines() == b.lines() && a.selectedIndex() == b.selectedIndex();
}

TaskList shownList()
{
    TaskList tasks;
    tasks.setLines({CodePageText("My work"), CodePageText("Fix @ 100"), CodePageText("Report")});
    tasks.select(1);
    return tasks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<RunRecord::Contents> record = RunRecord::parse(bytes);
    if (!record)
        return 0;
    const std::string written = RunRecord::serialize(*record);
    const std::optional<RunRecord::Contents> again = RunRecord::parse(written);
    // A run of the earliest format is written in the next, its moments unknown.
    std::optional<RunRecord::Run> expected = record->run;
    if (expected && !expected->written)
        expected->written = 0;
    if (!again || again->run != expected || again->tasks.has_value() != record->tasks.has_value() ||
        (record->tasks && !sameLists(*again->tasks, *record->tasks)) ||
        RunRecord::serialize(*again) != written)
        std::abort();

    const LocalTime now{2026, 12, 30, 11, 0, 5, 1798628405};
    const TaskList before = record->tasks ? *record->tasks : shownList();
    TaskList tasks = shownList();
    const RunRecovery::Taken taken = RunRecovery::take(*record, tasks, now);
    if (tasks.size() != before.size() || tasks.selectedIndex() < TaskList::NoSelection ||
        tasks.selectedIndex() >= tasks.size())
        std::abort();
    if (!record->run) {
        if (taken.recovered || !sameLists(tasks, before))
            std::abort();
        return 0;
    }
    const RunRecord::Run &run = *record->run;
    if (!taken.recovered)
        std::abort();
    const RunRecovery::Recovered &recovered = *taken.recovered;
    const std::int64_t elapsed = RunRecovery::elapsedSeconds(run, now);
    if (recovered.runSeconds < 0 || recovered.runSeconds > run.ticks ||
        (taken.recordedTicks &&
         (*taken.recordedTicks != run.ticks || recovered.runSeconds != elapsed)) ||
        (!taken.recordedTicks && recovered.runSeconds != run.ticks))
        std::abort();
    for (int i = 0; i < tasks.size(); ++i) {
        const CodePageText &line = tasks.lines()[static_cast<std::size_t>(i)];
        const CodePageText &old = before.lines()[static_cast<std::size_t>(i)];
        if (line == old)
            continue;
        // Only the run's line changes, to its name and its total with the run.
        const TaskEntry entry = TaskEntry::fromLine(CodePageText(run.lineText));
        if (i != tasks.selectedIndex() || !recovered.folded || old.bytes() != run.lineText ||
            line != TaskEntry::lineWithTotal(entry.name,
                                             saturatingAdd(entry.total(), recovered.runSeconds)))
            std::abort();
    }
    return 0;
}
