#pragma once

#include "CodePageConverter.h"
#include "FileStore.h"
#include "LocalTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The activity log: a header line, then one line per Stop and per Reset of a
// task that had a total. Every line ends in CR LF; the task text is UTF-8.
class ActivityLog
{
public:
    static constexpr std::string_view FileName = "log.txt";
    static constexpr std::string_view Header = "Stop                  Time       All        Task";

    // timeSeparator goes between the hours, minutes and seconds of the date
    // column: the user's regional one.
    ActivityLog(std::filesystem::path file, CodePageConverter codePage,
                std::string timeSeparator = ":");

    const std::filesystem::path &path() const { return m_path; }

    // One record line: the date, the run and the new total as durations, and
    // the task text converted from the code page to UTF-8. The durations
    // always use ":".
    static std::string recordLine(const LocalTime &when, std::string_view utf8Task,
                                  std::int32_t runSeconds, std::int32_t totalSeconds,
                                  std::string_view timeSeparator = ":");

    // The bytes a log holds after a line is added to it: the existing lines
    // (split at CR, LF and CR LF, a final line end adding no empty line) each
    // followed by CR LF, then the line and CR LF. A log that does not exist
    // yet starts with the header.
    static std::string contentAfterAppend(std::optional<std::string_view> existing,
                                          std::string_view line);

    // Appends one record line. Returns the error the user is shown when the log
    // could not be written; the file is then as it was and the line is lost.
    FileStore::Error append(const CodePageText &task, std::int32_t runSeconds,
                            std::int32_t totalSeconds, const LocalTime &now);

private:
    FileStore::Error rewrite(std::string_view line);

    std::filesystem::path m_path;
    CodePageConverter m_codePage;
    std::string m_timeSeparator;
    // The log as this program last left it, when that was in its own form: an
    // unchanged file needs no second look before the next line is added.
    std::optional<FileStore::FileIdentity> m_knownOwnForm;
};
