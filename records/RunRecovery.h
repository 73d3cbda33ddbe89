#pragma once

#include "CodePageText.h"
#include "LocalTime.h"
#include "RunRecord.h"
#include "TaskList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the first showing does with the record of a program that did not end
// as it should: the list comes back as the user left it, and the run is folded
// into its task's line as Stop folds it, wherever that line now stands in the
// list the user sees. A run the record names but the list no longer holds is
// only logged, under its name; a run whose Stop had already saved it is not
// counted again.
class RunRecovery
{
public:
    struct Recovered
    {
        CodePageText taskName;
        std::int32_t runSeconds = 0;
        // The task's total with the run in it, for the log line.
        std::int32_t total = 0;
        // Whether the run is in its task's total, or only in the log.
        bool folded = false;
        // When its last counted tick came, on the local clock: the time its
        // log line takes, so that a run recovered the next morning is on the
        // day it ran.
        LocalTime ended{};
        bool operator==(const Recovered &) const = default;
    };
    // What the record gave.
    struct Taken
    {
        std::optional<Recovered> recovered;
        // The count the record held, when it was more than the time from the
        // run's start to the record's last write (or to now) allows; the run
        // then has that time.
        std::optional<std::int32_t> recordedTicks;
    };
    struct Outcome
    {
        // A record was taken: the list (and the settings) must be saved.
        bool taken = false;
        std::optional<Recovered> recovered;
        // For the user: a record that could not be read, or not taken as it
        // stood, and where it is kept.
        std::vector<std::string> errors;
    };

    // The seconds between the run's start and the record's last write, or
    // now when that is earlier; for a record of the earlier format, which
    // knew only the local start, the seconds to now on the local clock.
    static std::int64_t elapsedSeconds(const RunRecord::Run &run, const LocalTime &now);

    // The local time of the run's last counted tick, never later than now.
    // A record of the earlier formats, which holds no local time for its last
    // write, gives its start with the seconds to that write added (to the
    // run's seconds where it knew no write) on the local clock.
    static LocalTime lastTick(const RunRecord::Run &run, std::int32_t runSeconds,
                              const LocalTime &now);

    // Puts the record's list, when it holds one, in the place of tasks (the
    // list the user sees), then folds the record's run into it and selects
    // the run's line. The run's count is bounded by elapsedSeconds.
    static Taken take(RunRecord::Contents record, TaskList &tasks, const LocalTime &now);

    // Reads the record and takes it into tasks. A record that cannot be read
    // stays as it is, left alone for the rest of the run; one that does not
    // read, or whose count is more than its times allow, is kept aside
    // (RunRecord::keepAside) first; the user is told either way.
    static Outcome recover(RunRecord &record, TaskList &tasks, const LocalTime &now);
};
