#include "RunRecovery.h"

#include "ActivityLog.h"
#include "RunRecord.h"
#include "SettingsFile.h"
#include "TaskEntry.h"
#include "WholeNumber.h"

namespace {

constexpr std::string_view ItemsSection = "Form1\\ComboBoxTask_Items";

} // namespace

RunRecovery::Outcome RunRecovery::recover(RunRecord &record, SettingsFile &settings,
                                          ActivityLog &log, const LocalTime &now)
{
    Outcome outcome;
    const std::optional<RunRecord::Run> run = record.read();
    if (!run) {
        // A record that does not read holds nothing to keep.
        record.remove();
        return outcome;
    }
    const TaskEntry recorded = TaskEntry::fromLine(CodePageText(run->lineText));
    const std::string itemKey = "Item" + std::to_string(run->line);
    const std::optional<std::string> line =
        run->line >= 0 ? settings.document().value(ItemsSection, itemKey) : std::nullopt;

    Recovered recovered{recorded.name, run->ticks, false};
    std::int32_t total = run->ticks;
    if (line && *line == run->lineText) {
        total = saturatingAdd(recorded.total(), run->ticks);
        settings.document().setValue(ItemsSection, itemKey,
                                     TaskEntry::lineWithTotal(recorded.name, total).bytes());
        recovered.folded = true;
        if (FileStore::Error error = settings.write()) {
            // The record stays, so that the next start tries again.
            outcome.errors.push_back(*error);
            return outcome;
        }
    } else if (line && TaskEntry::fromLine(CodePageText(*line)).name == recorded.name) {
        // The run's Stop had saved it when the program died: it is counted.
        record.remove();
        return outcome;
    }
    if (FileStore::Error error = log.append(recorded.name, run->ticks, total, now))
        outcome.errors.push_back(*error);
    record.remove();
    outcome.recovered = recovered;
    return outcome;
}
