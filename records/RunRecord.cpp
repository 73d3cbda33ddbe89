/*
 * Keeps a run and a task list in a small text file and reads them back strictly. begin, keepTasks,
 * savedDuringRun and endRun replace the file whole through write, while tick only overwrites the
 * count and its moment in place. That works because these sit at a fixed offset with a fixed
 * width, and because m_running is true only after a run was written successfully. m_holdsTasks
 * decides whether the list goes along with a run and whether the file outlives it. Once leaveAlone
 * was called, the methods that replace or remove the file for a run or a save return at once.
 */
#include "RunRecord.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace {

using Run = RunRecord::Run;

// Ten digits hold the largest 32-bit count, 2147483647, so a count never outgrows its field.
constexpr int TicksWidth = 10;
constexpr int WrittenWidth = 12;
// The latest moment the width holds, some thirty thousand years on.
constexpr std::int64_t LatestWritten = 999999999999;

std::string dateText(const LocalTime &t)
{
    // Four digits for the year, so that the count's field keeps its width.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", std::clamp(t.year, 0, 9999),
                  t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

// The count and the moment it was written, as they go over the old ones in
// place: the same width every time.
std::string countField(std::int32_t ticks, std::int64_t written, const LocalTime *writtenLocal)
{
    // With a local time the field takes 51 characters: 10 for the count, 1 line end, 8 for
    // "Written=", 12 for the seconds, a blank and 19 for the date. Without one it takes 31. A
    // negative count is written as 0, since a minus sign has no place in the field.
    char text[64];
    std::snprintf(text, sizeof text, "%0*d\nWritten=%0*lld", TicksWidth, std::max(ticks, 0),
                  WrittenWidth,
                  static_cast<long long>(std::clamp<std::int64_t>(written, 0, LatestWritten)));
    return writtenLocal ? text + (" " + dateText(*writtenLocal)) : text;
}

// A decimal number, digits only after an optional "-", within T's range.
template <typename T> std::optional<T> decimal(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as in "12x", and the error check a number
    // beyond T, such as 2147483648 for 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '+')
        return std::nullopt;
    return value;
}

// "YYYY-MM-DD HH:MM:SS", a date of the calendar and a time of a day.
std::optional<LocalTime> localDate(std::string_view text)
{
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Digits are checked before decimal is called, because decimal accepts a leading "-" and would
    // read "-123" as a year.
    const auto field = [&](std::size_t at, std::size_t width) {
        const std::string_view digits = text.substr(at, width);
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; })
                   ? decimal<int>(digits)
                   : std::nullopt;
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2),
               minute = field(14, 2), second = field(17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows the month lengths and leap years, so 2023-02-29 is refused while 2024-02-29
    // passes.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return LocalTime{*year, *month, *day, *hour, *minute, *second};
}

std::string serialized(const Run *run, const TaskList *tasks)
{
    std::string bytes;
    if (run) {
        // "Ticks=" must stay the first six bytes of a record with a run, for tick writes at
        // TicksOffset, which is 6.
        bytes = "Ticks=" +
                countField(run->ticks, run->written.value_or(0),
                           run->writtenLocal ? &*run->writtenLocal : nullptr) +
                "\nStarted=" + dateText(run->started) + " " +
                std::to_string(run->started.secondsSinceEpoch) +
                "\nLine=" + std::to_string(run->line) + "\nTask=" + run->lineText + "\n";
    }
    // The list goes last because its lines are written bare, without keys: a task line may itself
    // contain "=", and only the count before it tells where the lines belong.
    if (tasks) {
        std::size_t size = bytes.size() + 64;
        for (const CodePageText &line : tasks->lines())
            size += line.bytes().size() + 1;
        bytes.reserve(size);
        bytes += "Tasks=" + std::to_string(tasks->size()) +
                 "\nSelected=" + std::to_string(tasks->selectedIndex()) + "\n";
        for (const CodePageText &line : tasks->lines()) {
            bytes += line.bytes();
            bytes += '\n';
        }
    }
    return bytes;
}

// The list part: "Tasks=" has been read; its count and then "Selected=" and
// exactly that many lines, up to the end.
std::optional<TaskList> taskList(std::string_view count, std::string_view rest)
{
    const auto size = decimal<std::int32_t>(count);
    constexpr std::string_view SelectedKey = "Selected=";
    // parse has made sure that the bytes end in LF, so a line end is found whenever rest is not
    // empty, and an empty rest fails the check for the key below.
    const std::size_t selectedEnd = rest.find('\n');
    if (!size || *size < 0 || !rest.starts_with(SelectedKey))
        return std::nullopt;
    const auto selected =
        decimal<std::int32_t>(rest.substr(SelectedKey.size(), selectedEnd - SelectedKey.size()));
    rest.remove_prefix(selectedEnd + 1);
    // Counted before anything is made, so that no count can ask for more
    // lines than the bytes hold.
    if (!selected || *selected < TaskList::NoSelection || *selected >= *size ||
        std::count(rest.begin(), rest.end(), '\n') != *size)
        return std::nullopt;
    std::vector<CodePageText> lines;
    lines.reserve(static_cast<std::size_t>(*size));
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(std::string(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
    }
    TaskList tasks;
    tasks.setLines(std::move(lines));
    // Selected only once the lines are in, as the index refers to them.
    tasks.select(*selected);
    return tasks;
}

} // namespace

RunRecord::RunRecord(std::filesystem::path file, std::int32_t flushPeriod)
    : m_path(std::move(file)), m_flushPeriod(flushPeriod)
{
}

std::string RunRecord::serialize(const Contents &contents)
{
    return serialized(contents.run ? &*contents.run : nullptr,
                      contents.tasks ? &*contents.tasks : nullptr);
}

std::optional<RunRecord::Contents> RunRecord::parse(std::string_view bytes)
{
    // The program writes LF alone, and a last line that is not ended was cut short.
    if (bytes.empty() || bytes.back() != '\n' || bytes.find('\r') != std::string_view::npos)
        return std::nullopt;
    Contents contents;
    // Optional views keep a key that is absent apart from one with an empty value: "Task=" is
    // valid and is what begin writes when no line is selected.
    std::optional<std::string_view> ticks, written, started, line, task;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = text.substr(0, equals);
        const std::string_view value = text.substr(equals + 1);
        if (key == "Tasks") {
            if (!(contents.tasks = taskList(value, bytes)))
                return std::nullopt;
            // taskList has consumed the rest of the bytes, so nothing after "Tasks=" is looked at
            // as a key.
            break;
        }
        std::optional<std::string_view> *slot = key == "Ticks"     ? &ticks
                                                : key == "Written" ? &written
                                                : key == "Started" ? &started
                                                : key == "Line"    ? &line
                                                : key == "Task"    ? &task
                                                                   : nullptr;
        // An unknown key and a key that occurs twice both make the whole record unreadable, rather
        // than letting one value win.
        if (!slot || *slot)
            return std::nullopt;
        *slot = value;
    }

    // One run key requires the others; only "Written" may be missing, as in the earliest format.
    if (ticks || written || started || line || task) {
        if (!ticks || !started || !line || !task)
            return std::nullopt;
        Run run;
        const auto count = decimal<std::int32_t>(*ticks);
        const auto place = decimal<std::int32_t>(*line);
        // The earlier format has no moments in seconds since the epoch.
        const std::size_t blank = started->find(' ', 11);
        const auto date = localDate(started->substr(0, blank));
        // The last condition ties the two moments together: seconds after the start date and a
        // "Written" line must both be there or both be absent.
        if (!count || *count < 0 || !place || *place < -1 || !date ||
            (blank == std::string_view::npos) != !written)
            return std::nullopt;
        run.ticks = *count;
        run.line = *place;
        run.lineText = std::string(*task);
        run.started = *date;
        if (written) {
            // The earlier format has no local time after the seconds.
            const std::size_t localAt = written->find(' ');
            const auto at = decimal<std::int64_t>(written->substr(0, localAt));
            const auto since = decimal<std::int64_t>(started->substr(blank + 1));
            if (!at || *at < 0 || *at > LatestWritten || !since)
                return std::nullopt;
            run.written = *at;
            run.started.secondsSinceEpoch = *since;
            if (localAt != std::string_view::npos) {
                if (!(run.writtenLocal = localDate(written->substr(localAt + 1))))
                    return std::nullopt;
                // The date text carries no seconds since the epoch, so they are taken from the
                // number before it.
                run.writtenLocal->secondsSinceEpoch = *at;
            }
        }
        // A run that comes with a list must point into it, or at -1 for no line; with a list of 3
        // lines, 2 is the last place accepted. A run on its own has nothing to be checked against.
        if (contents.tasks && run.line >= contents.tasks->size())
            return std::nullopt;
        contents.run = std::move(run);
    }
    if (!contents.run && !contents.tasks)
        return std::nullopt;
    return contents;
}

void RunRecord::write(const Run *run, const TaskList *tasks)
{
    // The record is a safety net: where it cannot be written the program goes
    // on as it always did, without a message at every Start.
    m_running = !FileStore::replaceFile(m_path, serialized(run, tasks)) && run;
    m_earlierUnread = false;
}

void RunRecord::begin(const TaskList &tasks, const LocalTime &started)
{
    if (m_leftAlone)
        return;
    const CodePageText *line = tasks.selectedLine();
    // Both moments are filled in although no tick has been counted. This gives the field its full
    // 51 characters, so the first tick covers it exactly and does not run into the "Started="
    // line.
    const Run run{tasks.selectedIndex(),
                  line ? line->bytes() : std::string(),
                  started,
                  0,
                  started.secondsSinceEpoch,
                  started};
    // Kept so that savedDuringRun can write the run again with its original place, text and start.
    m_run = run;
    write(&run, m_holdsTasks ? &tasks : nullptr);
}

void RunRecord::tick(std::int32_t ticks, const LocalTime &now)
{
    if (!m_running)
        return;
    // A record that someone took away is not made again mid-run.
    if (FileStore::overwriteAt(m_path, TicksOffset,
                               countField(ticks, now.secondsSinceEpoch, &now))) {
        // After a failed overwrite the later ticks return at once, until begin writes a new run.
        m_running = false;
        return;
    }
    // A period of 0 or less turns flushing off and also keeps the division from being by zero.
    // With 60, the counts 60, 120 and so on are flushed.
    if (m_flushPeriod > 0 && ticks % m_flushPeriod == 0)
        FileStore::flushFile(m_path);
}

void RunRecord::keepTasks(const TaskList &tasks)
{
    if (m_leftAlone)
        return;
    m_holdsTasks = true;
    // Writing without a run also clears m_running, so ticks that come later leave the file alone.
    write(nullptr, &tasks);
}

void RunRecord::savedDuringRun(std::int32_t ticks, const LocalTime &now)
{
    if (m_leftAlone)
        return;
    // With no run that can take ticks there is nothing to carry over, and the save has covered the
    // list, so the record can go.
    if (!m_running || !m_run) {
        saved();
        return;
    }
    // Cleared so that endRun later removes the record instead of writing the list back into it.
    m_holdsTasks = false;
    // A copy is updated with the current count, because m_run still has the 0 it began with and
    // writing that would lose the ticks so far.
    Run run = *m_run;
    run.ticks = ticks;
    run.written = now.secondsSinceEpoch;
    run.writtenLocal = now;
    write(&run, nullptr);
}

void RunRecord::endRun(const TaskList &tasks)
{
    if (m_leftAlone)
        return;
    if (m_holdsTasks)
        write(nullptr, &tasks);
    else
        saved();
}

void RunRecord::saved()
{
    // m_earlierUnread is true from construction until read or write clears it, so a save made
    // before then leaves the file and the flags as they are.
    if (m_leftAlone || m_earlierUnread)
        return;
    m_running = false;
    m_holdsTasks = false;
    // Only a file of the program's own: never a FIFO or a device in its place.
    if (FileStore::identify(m_path))
        FileStore::removeFile(m_path);
}

RunRecord::ReadResult RunRecord::read()
{
    m_earlierUnread = false;
    FileStore::ReadResult file = FileStore::readFile(m_path);
    ReadResult result;
    result.exists = file.exists;
    result.error = std::move(file.error);
    if (result.exists && !result.error) {
        // Parsed before the bytes are moved out, because parse works on a view of them; the
        // contents keep their own copies of the texts.
        result.contents = parse(file.bytes);
        result.bytes = std::move(file.bytes);
    }
    return result;
}

RunRecord::KeptAside RunRecord::keepAside(const std::string &bytes)
{
    KeptAside kept{FileStore::unusedBackupPath(m_path), std::nullopt};
    // The copy is written before the record is removed, so a failure in between leaves the bytes
    // in at least one of the two files.
    kept.error = FileStore::replaceFile(kept.path, bytes);
    if (!kept.error)
        FileStore::removeFile(m_path);
    return kept;
}
