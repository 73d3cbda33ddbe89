#pragma once

#include "CommandLine.h"

#include <filesystem>
#include <ostream>
#include <string>

// Who the command line speaks for: the application id the running copy is
// reached by, the program's name, the name of its single-instance mark, and
// the program file, started when none runs and written into the autostart
// entry; and where the program keeps its files and finds its sound, for a
// command carried out on the files while no copy runs.
struct ControlContext
{
    std::string appId;
    std::string name;
    std::string instanceMark;
    std::filesystem::path program;
    std::filesystem::path dataDirectory;
    std::filesystem::path resourceDirectory;
};

// hourwick --start, --stop, --toggle, --show, --status [--json],
// --autostart on|off|status, --stop --at WHEN and --add-time TASK DURATION
// [--at WHEN]. A WHEN without a date is of today; a local time that the clock
// reads twice is the earlier moment. --add-time while no copy runs is carried
// out on the files under the single-instance mark, so that a copy started
// meanwhile is refused; while a copy is starting it waits for it. --start, --toggle and --show
// start the program when no copy runs, wait until it answers (at most StartWait) and then ask it.
// Returns the exit status: 0 when done (a Start while a run is on, a Stop while none is included),
// 1 when it could not be done (nothing runs, the copy refused or failed), 2 for arguments that do
// not read; each failure is told in one line on err. The toolkit's application must exist.
int runControlRequest(const ControlRequest &request, const ControlContext &context,
                      std::ostream &out, std::ostream &err);

// How long a copy that was started may take until it answers.
inline constexpr int StartWaitSeconds = 10;
