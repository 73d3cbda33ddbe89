/*
 * Turns requests, answers and states into single lines of tab-split fields and reads them back.
 * Each writer starts with a name and ends with a line break; the readers expect that break to be
 * gone already. Free text goes last in its line, so it may hold tabs, while field() blanks its
 * line breaks. The readers split with fields(), parse with number() and give nothing unless the
 * name, the field count and the numbers all fit.
 */
#include "ControlMessages.h"

#include <charconv>
#include <vector>

namespace ControlMessages {

namespace {

constexpr std::string_view StateName = "State";
constexpr std::string_view AddTimeName = "AddTime";
constexpr std::string_view StopAtName = "StopAt";
constexpr std::string_view DoneName = "Done";
constexpr std::string_view RefusedName = "Refused";
constexpr std::string_view FailedName = "Failed";

// A text as one field of a line: line breaks would end it.
std::string field(std::string_view text)
{
    std::string out(text);
    // Each break becomes one space in place, so a CR LF pair leaves two. Tabs are left alone,
    // which works because every caller puts the text last in its line.
    for (char &c : out) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return out;
}

// The line's first fields split at tabs; the last one keeps any tabs it holds.
std::vector<std::string_view> fields(std::string_view line, std::size_t count)
{
    std::vector<std::string_view> parts;
    // Asked for 4, a line of AddTime, 60, 5, a and b gives AddTime, 60, 5 and then a and b
    // together with their tab: the loop stops at three parts and the rest goes in whole. Fewer
    // tabs give fewer parts, so callers check the count. The parts point into the line's own text
    // and last no longer than it.
    while (parts.size() + 1 < count) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            break;
        parts.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    parts.push_back(line);
    return parts;
}

template <typename Number = std::int32_t> std::optional<Number> number(std::string_view text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so 12x leaves end short of the text's
    // end and is refused, as is a leading space or plus sign. 2147483648 overflows the default
    // 32-bit type and gives nothing either.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

std::string request(const Request &request)
{
    if (const auto *command = std::get_if<ControlCommand>(&request))
        return std::string(commandName(*command)) + "\n";
    if (const auto *addTime = std::get_if<AddTimeCommand>(&request))
        return std::string(AddTimeName) + "\t" + std::to_string(addTime->seconds) + "\t" +
               std::to_string(addTime->when) + "\t" + field(addTime->task) + "\n";
    if (const auto *stopAt = std::get_if<StopAtCommand>(&request))
        return std::string(StopAtName) + "\t" + std::to_string(stopAt->when) + "\n";
    return std::string(StateName) + "\n";
}

std::optional<ControlOrder> orderOf(const Request &request)
{
    if (const auto *command = std::get_if<ControlCommand>(&request))
        return *command;
    if (const auto *addTime = std::get_if<AddTimeCommand>(&request))
        return *addTime;
    if (const auto *stopAt = std::get_if<StopAtCommand>(&request))
        return *stopAt;
    return std::nullopt;
}

Request requestOf(const ControlOrder &order)
{
    return std::visit([](const auto &each) { return Request(each); }, order);
}

std::string answer(const ControlAnswer &answer)
{
    switch (answer.outcome) {
    case ControlAnswer::Outcome::Done:
        return std::string(DoneName) + "\n";
    case ControlAnswer::Outcome::Refused:
        return std::string(RefusedName) + "\t" + field(answer.reason) + "\n";
    case ControlAnswer::Outcome::Failed:
        return std::string(FailedName) + "\t" + field(answer.reason) + "\n";
    }
    return {};
}

std::string state(const ControlState &state)
{
    return std::string(StateName) + "\t" + (state.running ? "1" : "0") + "\t" +
           std::to_string(state.elapsed) + "\t" + std::to_string(state.total) + "\t" +
           field(state.task) + "\n";
}

std::optional<Request> readRequest(std::string_view line)
{
    if (line == StateName)
        return StateQuestion{};
    if (const std::optional<ControlCommand> command = commandNamed(line))
        return *command;
    // Four is the most fields a request has. A StopAt line still splits into two, and one with an
    // extra tab gives three parts and is refused.
    const std::vector<std::string_view> parts = fields(line, 4);
    if (parts.size() == 4 && parts[0] == AddTimeName) {
        const std::optional<std::int32_t> seconds = number(parts[1]);
        const std::optional<std::int64_t> when = number<std::int64_t>(parts[2]);
        if (seconds && when)
            return AddTimeCommand{std::string(parts[3]), *seconds, *when};
    }
    if (parts.size() == 2 && parts[0] == StopAtName) {
        if (const std::optional<std::int64_t> when = number<std::int64_t>(parts[1]))
            return StopAtCommand{*when};
    }
    return std::nullopt;
}

std::optional<ControlAnswer> readAnswer(std::string_view line)
{
    if (line == DoneName)
        return ControlAnswer{};
    const std::vector<std::string_view> parts = fields(line, 2);
    // The writer puts the tab even before an empty reason, so Refused without a tab is no answer
    // line.
    if (parts.size() != 2)
        return std::nullopt;
    const std::string reason(parts[1]);
    if (parts[0] == RefusedName)
        return ControlAnswer{ControlAnswer::Outcome::Refused, reason};
    if (parts[0] == FailedName)
        return ControlAnswer{ControlAnswer::Outcome::Failed, reason};
    return std::nullopt;
}

std::optional<ControlState> readState(std::string_view line)
{
    const std::vector<std::string_view> parts = fields(line, 5);
    if (parts.size() != 5 || parts[0] != StateName || (parts[1] != "0" && parts[1] != "1"))
        return std::nullopt;
    const std::optional<std::int32_t> elapsed = number(parts[2]);
    const std::optional<std::int32_t> total = number(parts[3]);
    if (!elapsed || !total)
        return std::nullopt;
    // The line tells the task last, but ControlState takes it second.
    return ControlState{parts[1] == "1", std::string(parts[4]), *elapsed, *total};
}

} // namespace ControlMessages
