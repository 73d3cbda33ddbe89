#pragma once

#include "ControlCommand.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

// A copy of the program that asks the running one, over the channel its
// ControlService offers. The toolkit's application must exist.
class ControlClient
{
public:
    // Why the running copy could not be asked.
    struct Unreached
    {
        enum class Why
        {
            // No copy offers the service.
            NotRunning,
            // There is no channel at all: no session bus.
            NoChannel,
            // The channel takes the connection but says nothing: a session
            // bus that does not answer.
            SilentChannel,
            // A copy was reached but gave no answer in time, or none that reads.
            NoAnswer
        };
        Why why = Why::NotRunning;
        // The system's own words, where it gave any.
        std::string detail;
    };
    template <typename T> using Result = std::variant<T, Unreached>;

    explicit ControlClient(const std::string &appId);
    ~ControlClient();

    ControlClient(const ControlClient &) = delete;
    ControlClient &operator=(const ControlClient &) = delete;

    // Why nothing could ever be reached on this desktop (NoChannel,
    // SilentChannel); nothing when a channel exists. It is decided without
    // starting anything (no bus is launched for the asking).
    std::optional<Unreached> unreachable() const;

    Result<ControlAnswer> send(const ControlOrder &order);
    Result<ControlState> state();

private:
    struct Channel;
    std::unique_ptr<Channel> m_channel;
};
