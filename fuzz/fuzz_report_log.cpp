// The report's reading of any bytes as a log: the same totals however the
// bytes come in chunks, every second of the runs that read counted once on
// the days they covered, and a period's totals those of its days.
#include "LineSplitter.h"
#include "LogLine.h"
#include "LogReader.h"
#include "ReportCsv.h"
#include "ReportTable.h"

#include <cstdint>
#include <cstdlib>

using namespace std::chrono;

namespace {

struct Reading
{
    std::vector<ReportTotals::Day> days;
    std::uint64_t unreadable;
    std::uint64_t firstUnreadable;
    bool operator==(const Reading &) const = default;
};

Reading read(std::string_view bytes, std::size_t chunk, Period period)
{
    ReportTotals totals(period);
    LogReader reader(totals);
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
        reader.feed(bytes.substr(at, chunk));
    reader.finish();
    // Neither form may fail on what was read.
    reportTable(totals);
    reportCsv(totals);
    return {totals.days(), reader.unreadableLines(), reader.firstUnreadableLine()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);

    const Reading whole = read(bytes, bytes.size() + 1, Period::all());
    if (read(bytes, chunk, Period::all()) != whole)
        std::abort();

    // The runs of the lines that read, the reader's byte order mark aside.
    seconds runs{0};
    std::string_view unmarked = bytes;
    if (unmarked.starts_with("\xEF\xBB\xBF"))
        unmarked.remove_prefix(3);
    LineSplitter lines;
    const auto onLine = [&runs](std::string_view line, bool complete) {
        LogRecord record;
        if (complete && readLogLine(line, record) == LogLineKind::Record)
            runs += record.run;
    };
    lines.feed(unmarked, onLine);
    lines.finish(onLine);
    seconds counted{0};
    for (const ReportTotals::Day &day : whole.days) {
        for (const ReportTotals::TaskDay &task : day.tasks) {
            if (task.time < seconds(0) || (task.reset && !task.run && task.time != seconds(0)))
                std::abort();
            counted += task.time;
        }
    }
    if (counted != runs)
        std::abort();

    if (whole.days.empty())
        return 0;
    // A period around a day of the log: exactly the whole log's days in it.
    const local_days middle = whole.days[whole.days.size() / 2].date;
    const Period period = Period::between(middle - days(data[0] % 3), middle + days(data[0] % 5));
    Reading expected = whole;
    std::erase_if(expected.days,
                  [&](const ReportTotals::Day &day) { return !period.contains(day.date); });
    if (read(bytes, chunk, period) != expected)
        std::abort();
    return 0;
}
