#pragma once

#include "ControlClient.h"
#include "ControlService.h"

#include <QString>

#include <memory>
#include <string>
#include <variant>

// What the control channel does on the toolkit's network module, kept in a
// module of its own beside the program (hourwick_control.dll): a start loads
// the network DLLs only once its window is shown, and a command for the
// running copy loads them when it asks.
struct ControlModule
{
    // The service on the pipe of that name; null when it cannot listen, which
    // is told on standard error.
    std::unique_ptr<ControlService> (*offer)(const QString &pipe, ControlService::Handler handler,
                                             const ControlState &state);
    // One request line over the pipe and the answer's line, without its end.
    std::variant<std::string, ControlClient::Unreached> (*ask)(const QString &pipe,
                                                               const std::string &request);
};

// The module's one entry: it gives its calls.
using ControlModuleEntry = const ControlModule *(*)();
inline constexpr char ControlModuleEntryName[] = "hourwickControlModule";

// The module beside the program, loaded at the first call; null when it
// cannot be, with why in the text.
const ControlModule *controlModule(std::string &why);
