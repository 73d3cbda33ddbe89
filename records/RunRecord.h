#pragma once

#include "LocalTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The small file "hourwick.run" beside the settings file that a run in
// progress keeps up to date, so that a crash, a kill or a power cut costs at
// most one period of the run. It names the task line (its place in the list
// and its text at Start), when the run started, and the ticks counted. The
// ticks are written over the old ones in place, once a period, so a run of an
// hour writes well under a kilobyte.
class RunRecord
{
public:
    static constexpr std::string_view FileName = "hourwick.run";
    // Ticks between two writes of the count.
    static constexpr std::int32_t DefaultPeriod = 60;

    struct Run
    {
        // The line's place in the list, -1 when no line was selected.
        int line = -1;
        // The whole line at Start, its total included.
        std::string lineText;
        LocalTime started;
        std::int32_t ticks = 0;
        bool operator==(const Run &) const = default;
    };

    explicit RunRecord(std::filesystem::path file, std::int32_t period = DefaultPeriod);

    const std::filesystem::path &path() const { return m_path; }

    // Start: a new record with no ticks.
    void begin(int line, const std::string &lineText, const LocalTime &started);
    // Tick: every period-th count reaches the file.
    void tick(std::int32_t ticks);
    // The run ended as the user ended it (Stop, the close box): no record.
    void remove();
    // The record in the file, left by a run that did not end: nothing when
    // there is none or it does not read.
    std::optional<Run> read() const;

    // The file's bytes; the count always sits at TicksOffset, ten digits wide.
    static std::string serialize(const Run &run);
    static std::optional<Run> parse(std::string_view bytes);
    static constexpr std::size_t TicksOffset = 6;

private:
    std::filesystem::path m_path;
    std::int32_t m_period;
    bool m_written = false;
};
