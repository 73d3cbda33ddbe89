#include "SessionBus.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

using Answer = SessionBus::Answer;
using Clock = std::chrono::steady_clock;

// What a stand-in bus does with the one connection it takes.
enum class Manner
{
    // Takes the connection and never writes, as a bus that hangs.
    NeverWrites,
    // Lets the client in, then says nothing to its Hello.
    AuthenticatesOnly,
    // Lets the client in and answers its Hello.
    Answers,
    // Takes none of the client's mechanisms.
    Rejects,
    // Closes the connection at once.
    Closes
};

// A stand-in bus on a local socket: a path, or a name in the abstract
// namespace. It serves one connection in a thread of its own and keeps what
// the client sent.
class StandInBus
{
public:
    StandInBus(const std::string &name, bool abstract, Manner manner) : m_manner(manner)
    {
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        name.copy(address.sun_path + offset, name.size());
        const auto length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
        if (bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            listen(m_listener, 4) != 0)
            ADD_FAILURE() << "the stand-in bus cannot listen at " << name;
        m_thread = std::thread([this] { serve(); });
    }
    ~StandInBus()
    {
        // Wakes the thread if no one came.
        shutdown(m_listener, SHUT_RDWR);
        served();
        close(m_listener);
        if (m_connection >= 0)
            close(m_connection);
    }

    // What the client sent, once it has been served.
    const std::string &received()
    {
        served();
        return m_received;
    }

private:
    void served()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    // Reads until the text holds the end, or the client stops.
    bool readUntil(const std::string &end)
    {
        char buffer[256];
        while (m_received.find(end) == std::string::npos) {
            pollfd entry{m_connection, POLLIN, 0};
            if (poll(&entry, 1, 3000) <= 0)
                return false;
            const ssize_t got = recv(m_connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            m_received.append(buffer, std::size_t(got));
        }
        return true;
    }

    void serve()
    {
        pollfd entry{m_listener, POLLIN, 0};
        if (poll(&entry, 1, 3000) <= 0)
            return;
        m_connection = accept(m_listener, nullptr, nullptr);
        if (m_connection < 0 || m_manner == Manner::NeverWrites)
            return;
        if (m_manner == Manner::Closes) {
            shutdown(m_connection, SHUT_RDWR);
            return;
        }
        if (!readUntil("\r\n"))
            return;
        const std::string reply = m_manner == Manner::Rejects ? "REJECTED DBUS_COOKIE_SHA1\r\n"
                                                              : "OK 0123456789abcdef\r\n";
        send(m_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        if (m_manner != Manner::Answers || !readUntil("BEGIN\r\n") || !readUntil("Hello"))
            return;
        // The first bytes of a reply, which is all the client waits for.
        const std::string answer("l\2\1\1", 4);
        send(m_connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    Manner m_manner;
    int m_listener = -1;
    int m_connection = -1;
    std::string m_received;
    std::thread m_thread;
};

// The environment of one test, put back afterwards.
class Environment
{
public:
    Environment()
        : m_address(saved("DBUS_SESSION_BUS_ADDRESS")), m_runtime(saved("XDG_RUNTIME_DIR"))
    {
    }
    ~Environment()
    {
        restore("DBUS_SESSION_BUS_ADDRESS", m_address);
        restore("XDG_RUNTIME_DIR", m_runtime);
    }
    void set(const char *name, const std::string &value) { setenv(name, value.c_str(), 1); }
    void unset(const char *name) { unsetenv(name); }

private:
    static std::optional<std::string> saved(const char *name)
    {
        const char *value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char *name, const std::optional<std::string> &value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> m_address;
    std::optional<std::string> m_runtime;
};

struct MannerCase
{
    const char *name;
    Manner manner;
    bool abstract;
    Answer answer;
};

void PrintTo(const MannerCase &c, std::ostream *os)
{
    *os << c.name;
}

class SessionBusMannerTest : public testing::TestWithParam<MannerCase>
{
};

TEST_P(SessionBusMannerTest, AnswerWithinTheWait)
{
    const MannerCase &c = GetParam();
    TempDirectory directory;
    Environment environment;
    const std::string name = (directory / "bus").string();
    StandInBus bus(name, c.abstract, c.manner);
    environment.set("DBUS_SESSION_BUS_ADDRESS",
                    std::string(c.abstract ? "unix:abstract=" : "unix:path=") + name +
                        ",guid=0123456789abcdef");
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(SessionBus::ask(400ms), c.answer);
    const auto took = Clock::now() - start;
    EXPECT_LT(took, 1000ms);
    if (c.answer == Answer::Silent) {
        EXPECT_GE(took, 390ms);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Manners, SessionBusMannerTest,
    testing::Values(
        MannerCase{"NeverWrites", Manner::NeverWrites, false, Answer::Silent},
        MannerCase{"AuthenticatesOnly", Manner::AuthenticatesOnly, false, Answer::Silent},
        MannerCase{"Answers", Manner::Answers, false, Answer::Answered},
        MannerCase{"AnswersInTheAbstractNamespace", Manner::Answers, true, Answer::Answered},
        MannerCase{"NeverWritesInTheAbstractNamespace", Manner::NeverWrites, true, Answer::Silent},
        // The toolkit's library tries its other mechanisms itself.
        MannerCase{"Rejects", Manner::Rejects, false, Answer::Answered},
        MannerCase{"Closes", Manner::Closes, false, Answer::Absent}),
    [](const testing::TestParamInfo<MannerCase> &info) { return std::string(info.param.name); });

// The client speaks the bus's protocol: the EXTERNAL mechanism with this
// user's id, then a Hello to the bus in a well-formed message header.
TEST(SessionBus, SaysHelloAsThisUser)
{
    TempDirectory directory;
    Environment environment;
    const std::string name = (directory / "bus").string();
    {
        StandInBus bus(name, false, Manner::Answers);
        environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + name);
        ASSERT_EQ(SessionBus::ask(1000ms), Answer::Answered);
        std::string uid;
        for (const char c : std::to_string(getuid())) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
            uid += hex;
        }
        const std::string greeting =
            std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\nBEGIN\r\n";
        const std::string sent = bus.received();
        ASSERT_GT(sent.size(), greeting.size() + 16);
        EXPECT_EQ(sent.substr(0, greeting.size()), greeting);
        const std::string message = sent.substr(greeting.size());
        // Little-endian, a method call, protocol version 1, no body.
        EXPECT_EQ(message.substr(0, 4), std::string("l\1\0\1", 4));
        EXPECT_EQ(message.substr(4, 4), std::string(4, '\0'));
        EXPECT_EQ(message.size() % 8, 0u);
        for (const char *part : {"/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello"})
            EXPECT_NE(message.find(part), std::string::npos) << part;
    }
}

TEST(SessionBus, NamedWhereNoneListensIsAbsent)
{
    TempDirectory directory;
    Environment environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (directory / "gone").string());
    EXPECT_EQ(SessionBus::ask(400ms), Answer::Absent);
}

// Without an address, the user's bus at its usual place, or none at all.
TEST(SessionBus, WithoutAnAddressTheRuntimeFoldersBus)
{
    TempDirectory directory;
    Environment environment;
    environment.unset("DBUS_SESSION_BUS_ADDRESS");
    environment.set("XDG_RUNTIME_DIR", directory.path().string());
    EXPECT_EQ(SessionBus::ask(400ms), Answer::Absent);
    StandInBus bus((directory / "bus").string(), false, Manner::NeverWrites);
    EXPECT_EQ(SessionBus::ask(400ms), Answer::Silent);
    environment.unset("XDG_RUNTIME_DIR");
    EXPECT_EQ(SessionBus::ask(400ms), Answer::Absent);
}

// A bus that is not reached over a local socket is left to the toolkit.
TEST(SessionBus, OtherTransportsCountAsAnswered)
{
    Environment environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", "tcp:host=localhost,port=1");
    EXPECT_EQ(SessionBus::ask(400ms), Answer::Answered);
}

// The machine's own bus daemon takes the greeting and the Hello.
TEST(SessionBus, TheBusDaemonAnswers)
{
    TempDirectory directory;
    Environment environment;
    const std::string address = "unix:path=" + (directory / "bus").string();
    const std::string command = "dbus-daemon --session --fork --print-pid --address=" + address;
    FILE *daemon = popen(command.c_str(), "r");
    ASSERT_NE(daemon, nullptr);
    int pid = 0;
    const bool started = std::fscanf(daemon, "%d", &pid) == 1;
    pclose(daemon);
    ASSERT_TRUE(started) << "dbus-daemon did not start";
    environment.set("DBUS_SESSION_BUS_ADDRESS", address);
    EXPECT_EQ(SessionBus::ask(2000ms), Answer::Answered);
    kill(pid, SIGTERM);
}

TEST(SessionBus, DisregardedTheToolkitFindsNoBus)
{
    Environment environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/0/bus");
    SessionBus::disregard();
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(std::string(address), "none:");
}

} // namespace
