#pragma once

#include "ControlCommand.h"
#include "Services.h"
#include "Session.h"
#include "SessionControl.h"
#include "UnattendedPrompts.h"

#include <filesystem>
#include <memory>

// The session without a window, for a command given while no copy runs. It
// starts as the program does, without showing anything (the settings applied,
// a run that a crash cut short taken in), carries the command out on the
// files, and ends as the program does, the settings written once more. The
// caller holds the single-instance mark meanwhile. Errors go to the standard
// error. The toolkit's application must exist.
class OfflineSession
{
public:
    OfflineSession(const std::filesystem::path &dataDirectory,
                   const std::filesystem::path &resourceDirectory);
    ~OfflineSession();

    OfflineSession(const OfflineSession &) = delete;
    OfflineSession &operator=(const OfflineSession &) = delete;

    ControlAnswer carryOut(const ControlOrder &order);

private:
    struct Quiet;
    std::unique_ptr<Quiet> m_quiet;
    UnattendedPrompts m_prompts;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<SessionControl> m_control;
};
