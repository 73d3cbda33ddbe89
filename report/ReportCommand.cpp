/*
 * Carries one report from its arguments to an exit code: it reads the request, looks for the logs,
 * reads them in order into one ReportTotals and writes the form asked for. The report goes to out
 * or into a file and complaints go to err, so redirected output holds the report alone. The code
 * is 0 for success, 2 for arguments that do not read and 1 when a log or the output fails.
 */
#include "ReportCommand.h"

#include "FileStore.h"
#include "LogReader.h"
#include "ReportArguments.h"
#include "ReportCsv.h"
#include "ReportHtml.h"
#include "ReportJson.h"
#include "ReportTable.h"

namespace {

constexpr std::string_view Program = "hourwick: ";

// Of one of several logs, its name says which.
void tellUnreadable(const LogReader &reader, const std::string &log, std::ostream &err)
{
    const std::uint64_t count = reader.unreadableLines();
    if (count == 0)
        return;
    err << Program << count << (count == 1 ? " line" : " lines") << " of the log "
        << (log.empty() ? std::string() : "\"" + log + "\" ") << "did not read and "
        << (count == 1 ? "is" : "are") << " left out (the first is line "
        << reader.firstUnreadableLine() << ")\n";
}

} // namespace

int runReport(const std::vector<std::string_view> &arguments, std::chrono::local_days today,
              const std::filesystem::path &defaultLog, std::ostream &out, std::ostream &err)
{
    const auto read = readReportArguments(arguments, today);
    if (const std::string *complaint = std::get_if<std::string>(&read)) {
        err << Program << *complaint << '\n';
        return 2;
    }
    const ReportRequest &request = std::get<ReportRequest>(read);
    const std::vector<std::filesystem::path> logs =
        request.logs.empty() ? std::vector{defaultLog} : request.logs;
    // All logs are looked for before the first is read, so a missing one ends the run before any
    // reading is done.
    for (const std::filesystem::path &log : logs) {
        if (!FileStore::exists(log)) {
            err << Program << "there is no log \"" << log.string() << "\"\n";
            return 1;
        }
    }

    ReportTotals totals(request.period);
    // Shared by the readers, since it must remember what the earlier logs held.
    LogMerge merge;
    std::vector<std::string> logTexts;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // A single log needs no merge, which would count each of its records anyway.
        LogReader reader = logs.size() == 1 ? LogReader(totals) : LogReader(totals, merge, i);
        if (const FileStore::Error error = reader.readFile(logs[i])) {
            err << Program << *error << '\n';
            // Nothing has gone to out yet, so a log that fails leaves no partial report there.
            return 1;
        }
        // Lines left out are told on err but do not change the exit code.
        tellUnreadable(reader, logs.size() == 1 ? std::string() : FileStore::pathText(logs[i]),
                       err);
        logTexts.push_back(FileStore::pathText(logs[i]));
    }

    switch (request.form) {
    case ReportForm::Table:
        // One log is the usual case, and the user knows which.
        out << reportTable(totals, logs.size() > 1 ? logTexts : std::vector<std::string>{});
        break;
    case ReportForm::Csv:
        out << reportCsv(totals, request.raw ? CsvNames::Raw : CsvNames::Defused);
        break;
    case ReportForm::Json:
        out << reportJson(totals, logTexts);
        break;
    case ReportForm::Html:
        if (request.output) {
            if (const FileStore::Error error =
                    FileStore::replaceFile(*request.output, reportHtml(totals, logTexts))) {
                err << Program << *error << '\n';
                return 1;
            }
            // The file's outcome is already known and out was not used, so the stream check below
            // is passed over.
            return 0;
        }
        out << reportHtml(totals, logTexts);
        break;
    }
    // Buffered text may fail only when it is written out, so the flush comes before the test;
    // otherwise a full disk could pass for success.
    out.flush();
    if (!out) {
        err << Program << "the report could not be written\n";
        return 1;
    }
    return 0;
}
