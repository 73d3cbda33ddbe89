#pragma once

#include "FileStore.h"
#include "LocalTime.h"
#include "TaskList.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The small file "hourwick.run" beside the settings file that holds what a
// crash, a kill or a lost display would otherwise take: the run in progress
// (its task line, its place in the list and its text at Start, when it
// started, the ticks counted and when the count was last written), and the
// task list as the user left it whenever it differs from the saved one (list
// commands or another selection since the last save, or a Stop whose save
// failed). The count is written over the old one in place at every tick, and
// reaches the disk once a flush period; the record goes once everything in it
// is in the saved settings.
class RunRecord
{
public:
    static constexpr std::string_view FileName = "hourwick.run";
    // Ticks between two flushes of the count to the disk.
    static constexpr std::int32_t DefaultFlushPeriod = 60;

    struct Run
    {
        // The line's place in the list, -1 when no line was selected.
        int line = -1;
        // The whole line at Start, its total included.
        std::string lineText;
        LocalTime started;
        std::int32_t ticks = 0;
        // When the count was last written, in seconds since the epoch. Nothing
        // in a record of the earliest format, which knew only the local start.
        std::optional<std::int64_t> written = std::nullopt;
        // The same moment on the local clock, that of the last counted tick,
        // which the run's log line takes. Nothing in a record of the earlier
        // formats.
        std::optional<LocalTime> writtenLocal = std::nullopt;
        bool operator==(const Run &) const = default;
    };
    // What a record holds: a run, the list, or both.
    struct Contents
    {
        std::optional<Run> run;
        std::optional<TaskList> tasks;
    };
    struct ReadResult
    {
        bool exists = false;
        // The file's bytes, kept aside when they do not read.
        std::string bytes;
        // Nothing when the file does not read.
        std::optional<Contents> contents;
        // The file is there but could not be read (not a regular file, a loop
        // of links, no permission).
        FileStore::Error error;
    };

    explicit RunRecord(std::filesystem::path file, std::int32_t flushPeriod = DefaultFlushPeriod);

    const std::filesystem::path &path() const { return m_path; }

    // Start: the run on the list's selected line, with no ticks, and the list
    // with it while it differs from the saved one.
    void begin(const TaskList &tasks, const LocalTime &started);
    // Tick: the count and the moment go over the old ones in place; every
    // flush period they are flushed to the disk.
    void tick(std::int32_t ticks, const LocalTime &now);
    // The list now differs from the saved one (a list command, a Stop whose
    // save failed, a showing that put the last save back): the record holds
    // it from now on, and no run.
    void keepTasks(const TaskList &tasks);
    // The list went into the saved settings while the run goes on: the
    // record keeps the run alone, its count as it stands now.
    void savedDuringRun(std::int32_t ticks, const LocalTime &now);
    // The run ends without reaching the settings (the close box): the record
    // keeps only the list, the one it was begun with, if it holds one.
    void endRun(const TaskList &tasks);
    // Everything the record held is in the saved settings: no record.
    void saved();
    // Whether the record holds the list.
    bool holdsTasks() const { return m_holdsTasks; }

    // From now on the file is neither written nor removed, for it waits for a
    // start that can read the settings it belongs to, or could not be read.
    void leaveAlone() { m_leftAlone = true; }

    // The record in the file, left by a program that did not end as it should.
    // Until it has been read, or replaced by a run or a list of this program,
    // nothing removes it: it is the recovery's to take.
    ReadResult read();
    // Keeps the bytes of a record that was not taken as it stood in a file of
    // their own beside it (FileStore::unusedBackupPath), then removes the
    // record. Returns that file's path; on failure the record stays.
    struct KeptAside
    {
        std::filesystem::path path;
        FileStore::Error error;
    };
    KeptAside keepAside(const std::string &bytes);

    // The file's bytes; the count always sits at TicksOffset, ten digits wide,
    // with the moment it was written right after it, in seconds since the
    // epoch and on the local clock.
    static std::string serialize(const Contents &contents);
    // Reads this format and the two earlier ones: a run whose last write has
    // no local time, and one without the moments in seconds since the epoch.
    // Nothing for bytes that are not a whole record of any of them: truncated,
    // a count or place that does not read, a bad date, CR line ends, a list
    // that does not hold its lines.
    static std::optional<Contents> parse(std::string_view bytes);
    static constexpr std::size_t TicksOffset = 6;

private:
    void write(const Run *run, const TaskList *tasks);

    std::filesystem::path m_path;
    std::int32_t m_flushPeriod;
    // The run in the file can take its ticks.
    bool m_running = false;
    // The run begun last, for a record written again while it goes on.
    std::optional<Run> m_run;
    bool m_holdsTasks = false;
    bool m_leftAlone = false;
    bool m_earlierUnread = true;
};
