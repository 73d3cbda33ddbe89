#include "RunRecovery.h"

#include "ActivityLog.h"
#include "FormStorage.h"
#include "RunRecord.h"
#include "SettingsFile.h"
#include "TaskEntry.h"
#include "WholeNumber.h"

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
    // The list as the storage reads it and writes it.
    std::optional<std::vector<CodePageText>> lines = readTaskLines(settings.document()).lines;
    const CodePageText *line =
        lines && run->line >= 0 && run->line < static_cast<std::int64_t>(lines->size())
            ? &(*lines)[static_cast<std::size_t>(run->line)]
            : nullptr;

    Recovered recovered{recorded.name, run->ticks, false};
    std::int32_t total = run->ticks;
    if (line && line->bytes() == run->lineText) {
        total = saturatingAdd(recorded.total(), run->ticks);
        (*lines)[static_cast<std::size_t>(run->line)] =
            TaskEntry::lineWithTotal(recorded.name, total);
        writeTaskLines(settings.document(), *lines);
        recovered.folded = true;
        if (FileStore::Error error = settings.write()) {
            // The record stays, so that the next start tries again.
            outcome.errors.push_back(*error);
            return outcome;
        }
    } else if (line && TaskEntry::fromLine(*line).name == recorded.name) {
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
