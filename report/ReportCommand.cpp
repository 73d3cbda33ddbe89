#include "ReportCommand.h"

#include "FileStore.h"
#include "LogReader.h"
#include "ReportArguments.h"
#include "ReportCsv.h"
#include "ReportTable.h"

namespace {

constexpr std::string_view Program = "hourwick: ";

void tellUnreadable(const LogReader &reader, std::ostream &err)
{
    const std::uint64_t count = reader.unreadableLines();
    if (count == 0)
        return;
    err << Program << count << (count == 1 ? " line" : " lines") << " of the log did not read and "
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
    const std::filesystem::path log = request.log.value_or(defaultLog);
    if (!FileStore::exists(log)) {
        err << Program << "there is no log \"" << log.string() << "\"\n";
        return 1;
    }

    ReportTotals totals(request.period);
    LogReader reader(totals);
    if (const FileStore::Error error = reader.readFile(log)) {
        err << Program << *error << '\n';
        return 1;
    }
    tellUnreadable(reader, err);
    out << (request.csv ? reportCsv(totals, request.raw ? CsvNames::Raw : CsvNames::Defused)
                        : reportTable(totals));
    out.flush();
    if (!out) {
        err << Program << "the report could not be written\n";
        return 1;
    }
    return 0;
}
