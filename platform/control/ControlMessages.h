#pragma once

#include "ControlCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The lines a local channel carries between a copy of the program and the
// running one: one request, one answer, each a line of UTF-8 ending in "\n"
// whose fields are split by tabs. Texts lose their line breaks on the way.
//
//   request   Start | Stop | Toggle | Show | State
//             | AddTime <tab> seconds <tab> when <tab> task | StopAt <tab> when
//   answer    Done | Refused <tab> reason | Failed <tab> reason
//   state     State <tab> 0|1 <tab> elapsed <tab> total <tab> task
namespace ControlMessages {

// What a request asks: a command carried out, or the state read.
struct StateQuestion
{
    bool operator==(const StateQuestion &) const = default;
};
using Request = std::variant<ControlCommand, StateQuestion, AddTimeCommand, StopAtCommand>;

// The order a request carries; nothing for the state question.
std::optional<ControlOrder> orderOf(const Request &request);
Request requestOf(const ControlOrder &order);

std::string request(const Request &request);
std::string answer(const ControlAnswer &answer);
std::string state(const ControlState &state);

// Each reads one line without its "\n"; nothing when it is no such line.
std::optional<Request> readRequest(std::string_view line);
std::optional<ControlAnswer> readAnswer(std::string_view line);
std::optional<ControlState> readState(std::string_view line);

// The longest line a reader takes: every text the lines carry is far shorter.
inline constexpr std::size_t LineLimit = 65536;

} // namespace ControlMessages
