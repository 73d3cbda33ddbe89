#include "RunRecord.h"

#include "FileStore.h"
#include "WholeNumber.h"

#include <cstdio>

namespace {

std::string tenDigits(std::int32_t ticks)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%010d", ticks < 0 ? 0 : ticks);
    return digits;
}

// The value of "key=" on the line that starts with it, from pos on.
std::optional<std::string_view> field(std::string_view bytes, std::string_view key)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(at, end - at);
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == '=')
            return line.substr(key.size() + 1);
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace

RunRecord::RunRecord(std::filesystem::path file, std::int32_t period)
    : m_path(std::move(file)), m_period(period)
{
}

std::string RunRecord::serialize(const Run &run)
{
    char started[64];
    std::snprintf(started, sizeof started, "%04d-%02d-%02d %02d:%02d:%02d", run.started.year,
                  run.started.month, run.started.day, run.started.hour, run.started.minute,
                  run.started.second);
    return "Ticks=" + tenDigits(run.ticks) + "\nLine=" + std::to_string(run.line) +
           "\nStarted=" + started + "\nTask=" + run.lineText + "\n";
}

std::optional<RunRecord::Run> RunRecord::parse(std::string_view bytes)
{
    const auto ticks = field(bytes, "Ticks");
    const auto line = field(bytes, "Line");
    const auto started = field(bytes, "Started");
    const auto task = field(bytes, "Task");
    if (!ticks || !line || !started || !task)
        return std::nullopt;
    Run run;
    const auto tickCount = parseWholeNumber(*ticks);
    const auto lineIndex = parseWholeNumber(*line);
    if (!tickCount || *tickCount < 0 || !lineIndex || *lineIndex < -1)
        return std::nullopt;
    run.ticks = *tickCount;
    run.line = *lineIndex;
    run.lineText = std::string(*task);
    const std::string when(*started);
    if (std::sscanf(when.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &run.started.year, &run.started.month,
                    &run.started.day, &run.started.hour, &run.started.minute,
                    &run.started.second) != 6)
        return std::nullopt;
    return run;
}

void RunRecord::begin(int line, const std::string &lineText, const LocalTime &started)
{
    // The record is a safety net: where it cannot be written the run goes on
    // as it always did, without a message at every Start.
    m_written =
        !FileStore::replaceFile(m_path, serialize(Run{line, lineText, started, 0})).has_value();
}

void RunRecord::tick(std::int32_t ticks)
{
    if (m_written && m_period > 0 && ticks % m_period == 0)
        FileStore::overwriteAt(m_path, TicksOffset, tenDigits(ticks));
}

void RunRecord::remove()
{
    m_written = false;
    FileStore::removeFile(m_path);
}

std::optional<RunRecord::Run> RunRecord::read() const
{
    const FileStore::ReadResult file = FileStore::readFile(m_path);
    if (!file.exists || file.error)
        return std::nullopt;
    return parse(file.bytes);
}
