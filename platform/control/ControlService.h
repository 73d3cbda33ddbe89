#pragma once

#include "ControlCommand.h"

#include <functional>
#include <memory>
#include <string>

// The running copy's end of the channel that the program's other copies use:
// the session bus on Linux, a pipe only this user can open on Windows. It
// hands every command to its handler and tells the state it is given.
class ControlService
{
public:
    // Sends the answer back; called once, at once or later.
    using Answer = std::function<void(const ControlAnswer &answer)>;
    using Handler = std::function<void(const ControlOrder &order, const Answer &answer)>;

    virtual ~ControlService() = default;

    // The state read from now on. Where the channel announces changes, the
    // running state, the task, its total and the moment the count started
    // from are announced as they change; the seconds themselves are not.
    virtual void setState(const ControlState &state) = 0;
};

// Offers the service of the application id to this user's other programs.
// Nothing where it cannot be had (no session bus, the name taken, which is
// told on standard error): the program then runs without it.
std::unique_ptr<ControlService> offerControlService(const std::string &appId,
                                                    ControlService::Handler handler,
                                                    const ControlState &state);
