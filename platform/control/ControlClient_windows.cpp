#include "ControlClient.h"

#include "ControlMessages.h"
#include "ControlModule_windows.h"
#include "LocalChannel_windows.h"

struct ControlClient::Channel
{
    QString name;

    // The answer to a request, read from its line; or why there is none.
    template <typename T>
    Result<T> ask(const ControlMessages::Request &request,
                  std::optional<T> (*read)(std::string_view line)) const
    {
        const std::variant<std::string, Unreached> answer = line(request);
        if (const auto *unreached = std::get_if<Unreached>(&answer))
            return *unreached;
        if (const std::optional<T> value = read(std::get<std::string>(answer)))
            return *value;
        return Unreached{Unreached::Why::NoAnswer, "the answer does not read"};
    }

    // One request, one answer line (without its end); or why there is none.
    std::variant<std::string, Unreached> line(const ControlMessages::Request &request) const
    {
        if (name.isEmpty())
            return Unreached{Unreached::Why::NoChannel, "the user's SID cannot be read"};
        std::string why;
        const ControlModule *module = controlModule(why);
        if (!module)
            return Unreached{Unreached::Why::NoChannel, why};
        return module->ask(name, ControlMessages::request(request));
    }
};

ControlClient::ControlClient(const std::string &appId)
    : m_channel(
          std::make_unique<Channel>(Channel{QString::fromStdString(LocalChannel::name(appId))}))
{
}

ControlClient::~ControlClient() = default;

std::optional<ControlClient::Unreached> ControlClient::unreachable() const
{
    if (m_channel->name.isEmpty())
        return Unreached{Unreached::Why::NoChannel, "the user's SID cannot be read"};
    return std::nullopt;
}

ControlClient::Result<ControlAnswer> ControlClient::send(const ControlOrder &order)
{
    return m_channel->ask(ControlMessages::requestOf(order), ControlMessages::readAnswer);
}

ControlClient::Result<ControlState> ControlClient::state()
{
    return m_channel->ask(ControlMessages::StateQuestion{}, ControlMessages::readState);
}
