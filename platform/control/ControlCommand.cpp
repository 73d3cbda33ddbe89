#include "ControlCommand.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ControlCommand, std::string_view>, 4> Names{{
    {ControlCommand::Start, "Start"},
    {ControlCommand::Stop, "Stop"},
    {ControlCommand::Toggle, "Toggle"},
    {ControlCommand::Show, "Show"},
}};

} // namespace

std::string_view commandName(ControlCommand command)
{
    for (const auto &[each, name] : Names) {
        if (each == command)
            return name;
    }
    return {};
}

std::optional<ControlCommand> commandNamed(std::string_view name)
{
    for (const auto &[command, each] : Names) {
        if (each == name)
            return command;
    }
    return std::nullopt;
}
