#include "SessionBus.h"

#include "WholeNumber.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Where a local socket of the bus is: a path, or a name in the abstract
// namespace.
struct Place
{
    std::string name;
    bool abstract = false;
};

// The address's values escape bytes as %XX.
std::string unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && hexDigitValue(value[i + 1]) >= 0 &&
            hexDigitValue(value[i + 2]) >= 0) {
            text +=
                static_cast<char>(hexDigitValue(value[i + 1]) * 16 + hexDigitValue(value[i + 2]));
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The first of the address's entries, separated by ";", as libdbus tries
// them; nothing when it is not a local socket named by path or abstract name.
std::optional<Place> placeIn(std::string_view address)
{
    const std::string_view entry = address.substr(0, address.find(';'));
    constexpr std::string_view Unix = "unix:";
    if (!entry.starts_with(Unix))
        return std::nullopt;
    std::string_view rest = entry.substr(Unix.size());
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        if (key == "path" || key == "abstract")
            return Place{unescaped(pair.substr(equals + 1)), key == "abstract"};
    }
    return std::nullopt;
}

// Milliseconds left until the deadline, at least 0.
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool waitFor(int fd, short events, Clock::time_point deadline)
{
    pollfd entry{fd, events, 0};
    int ready;
    do
        ready = poll(&entry, 1, millisecondsUntil(deadline));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

enum class Step
{
    Done,
    Closed,
    TimedOut
};

Step sendAll(int fd, std::string_view bytes, Clock::time_point deadline)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return Step::TimedOut;
        } else {
            return Step::Closed;
        }
    }
    return Step::Done;
}

// Reads what comes next, waiting for it.
Step receive(int fd, std::string &text, Clock::time_point deadline)
{
    char buffer[256];
    for (;;) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            return Step::Done;
        }
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return Step::Closed;
        if (!waitFor(fd, POLLIN, deadline))
            return Step::TimedOut;
    }
}

void appendNumber(std::string &bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

void padTo(std::string &bytes, std::size_t alignment)
{
    while (bytes.size() % alignment)
        bytes += '\0';
}

// The bus's Hello call, little-endian, the first message every client sends.
std::string helloMessage()
{
    std::string bytes = {'l', 1 /* method call */, 0, 1 /* version */};
    appendNumber(bytes, 0); // no body
    appendNumber(bytes, 1); // serial
    appendNumber(bytes, 0); // the length of the header fields, set below
    const auto field = [&bytes](char code, char type, std::string_view value) {
        padTo(bytes, 8);
        bytes += code;
        bytes += '\1';
        bytes += type;
        bytes += '\0';
        appendNumber(bytes, static_cast<std::uint32_t>(value.size()));
        bytes += value;
        bytes += '\0';
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    field(6, 's', "org.freedesktop.DBus");
    const auto fieldsLength = static_cast<std::uint32_t>(bytes.size() - 16);
    for (int i = 0; i < 4; ++i)
        bytes[12 + i] = static_cast<char>((fieldsLength >> (8 * i)) & 0xff);
    padTo(bytes, 8);
    return bytes;
}

std::string hex(std::string_view text)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string result;
    for (const unsigned char c : text) {
        result += Digits[c >> 4];
        result += Digits[c & 0xf];
    }
    return result;
}

SessionBus::Answer answerOf(Step step)
{
    return step == Step::TimedOut ? SessionBus::Answer::Silent : SessionBus::Answer::Absent;
}

SessionBus::Answer askAt(const Place &place, Clock::time_point deadline)
{
    using Answer = SessionBus::Answer;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = place.abstract ? 1 : 0;
    if (place.name.empty() || place.name.size() + offset >= sizeof address.sun_path)
        return Answer::Absent;
    place.name.copy(address.sun_path + offset, place.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               place.name.size() + (place.abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Answer::Absent;
    struct Closer
    {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        // A full backlog: the bus takes no one in now.
        if (errno != EAGAIN && errno != EINPROGRESS)
            return Answer::Absent;
        if (!waitFor(fd, POLLOUT, deadline))
            return Answer::Silent;
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return Answer::Absent;
    }
    const std::string auth =
        std::string(1, '\0') + "AUTH EXTERNAL " + hex(std::to_string(getuid())) + "\r\n";
    if (const Step step = sendAll(fd, auth, deadline); step != Step::Done)
        return answerOf(step);
    std::string reply;
    while (reply.find("\r\n") == std::string::npos) {
        if (const Step step = receive(fd, reply, deadline); step != Step::Done)
            return answerOf(step);
    }
    // Another answer (REJECTED and the mechanisms it takes) is an answer too:
    // the toolkit's library goes on with them as it can.
    if (!reply.starts_with("OK "))
        return Answer::Answered;
    if (const Step step = sendAll(fd, "BEGIN\r\n" + helloMessage(), deadline); step != Step::Done)
        return answerOf(step);
    // The first bytes of the reply are enough: the bus answers.
    std::string message;
    const Step step = receive(fd, message, deadline);
    return step == Step::Done ? Answer::Answered : answerOf(step);
}

} // namespace

SessionBus::Answer SessionBus::ask(std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) {
        const std::optional<Place> place = placeIn(address);
        return place ? askAt(*place, deadline) : Answer::Answered;
    }
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return Answer::Absent;
    return askAt({std::string(runtime) + "/bus", false}, deadline);
}

void SessionBus::disregard()
{
    // An address of no kind libdbus knows: every connection fails as it is
    // made, and no bus is looked for elsewhere.
    setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
}
