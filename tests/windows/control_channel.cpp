// The control channel's Windows side on Qt for Windows: the running copy's
// service in this thread's event loop and another copy's client in a thread
// of its own, over the pipe of this user's logon session, both through the
// control module beside the test. Each check prints a line; the status is
// the number of checks that failed.
#include "ControlClient.h"
#include "ControlMessages.h"
#include "ControlService.h"
#include "LocalChannel_windows.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {

const std::string AppId = "org.example.hourwick-channel-test";

int failures = 0;

void check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    std::fflush(stdout);
    failures += ok ? 0 : 1;
}

template <typename T> bool holds(const ControlClient::Result<T> &result, const T &expected)
{
    return std::holds_alternative<T>(result) && std::get<T>(result) == expected;
}

// What a copy that is not ours sends: a line that is no request.
QByteArray answerToRawLine(const QByteArray &line)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(LocalChannel::name(AppId)));
    if (!socket.waitForConnected(1000))
        return "no connection";
    socket.write(line);
    socket.flush();
    QByteArray answer;
    while (socket.waitForReadyRead(2000))
        answer += socket.readAll();
    return answer;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<ControlOrder> handled;
    const ControlState state{true, "Звіт для клієнта", 18, 3600};
    const ControlAnswer refused{ControlAnswer::Outcome::Refused, "a question is open"};
    const ControlAnswer failed{ControlAnswer::Outcome::Failed, "Cannot write log.txt"};
    const std::unique_ptr<ControlService> service = offerControlService(
        AppId,
        [&](const ControlOrder &order, const ControlService::Answer &answer) {
            handled.push_back(order);
            if (order == ControlOrder(ControlCommand::Toggle) ||
                std::holds_alternative<StopAtCommand>(order))
                answer(refused);
            else if (order == ControlOrder(ControlCommand::Stop))
                // After the handler has returned, as an error report answers.
                QTimer::singleShot(300, [answer, failed] { answer(failed); });
            else
                answer({});
        },
        state);
    check(service != nullptr, "the service is offered");
    // The pipe is made once the event loop has nothing else to do, as a
    // start makes it once its window is shown and drawn.
    const auto before = ControlClient(AppId).state();
    check(std::holds_alternative<ControlClient::Unreached>(before) &&
              std::get<ControlClient::Unreached>(before).why ==
                  ControlClient::Unreached::Why::NotRunning,
          "no pipe before the event loop turns");

    std::thread other;
    // After the service's own call, made first.
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
        [&] {
            other = std::thread([&] {
                ControlClient client(AppId);
                check(!client.unreachable(), "the client has a channel");
                check(holds(client.state(), state), "the state reads back, Cyrillic task and all");
                check(holds(client.send(ControlCommand::Start), ControlAnswer{}), "Start is done");
                check(holds(client.send(ControlCommand::Toggle), refused),
                      "Toggle is refused, with why");
                check(holds(client.send(ControlCommand::Stop), failed),
                      "an answer given later arrives");
                check(holds(client.send(AddTimeCommand{"Звіт\tдва", -1800, 4102444800}),
                            ControlAnswer{}),
                      "AddTime is done");
                check(holds(client.send(StopAtCommand{4102444800}), refused),
                      "StopAt is refused, with why");
                check(answerToRawLine("Quit\n").isEmpty(),
                      "a line that is no request gets no answer");
                check(answerToRawLine("AddTime\t60\tnow\tFix\n").isEmpty(),
                      "an AddTime whose moment does not read gets no answer");
                check(answerToRawLine("StopAt\n").isEmpty(),
                      "a StopAt without its moment gets no answer");
                check(holds(client.send(ControlCommand::Show), ControlAnswer{}),
                      "the service serves on after it");
                const auto nobody = ControlClient(AppId + "-none").send(ControlCommand::Start);
                check(std::holds_alternative<ControlClient::Unreached>(nobody) &&
                          std::get<ControlClient::Unreached>(nobody).why ==
                              ControlClient::Unreached::Why::NotRunning,
                      "with no service, nothing runs");
                QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
            });
        },
        Qt::SingleShotConnection);
    app.exec();
    other.join();
    // A tab in the task is carried as it is: the task is the line's last field.
    check(handled == std::vector<ControlOrder>{ControlCommand::Start, ControlCommand::Toggle,
                                               ControlCommand::Stop,
                                               AddTimeCommand{"Звіт\tдва", -1800, 4102444800},
                                               StopAtCommand{4102444800}, ControlCommand::Show},
          "the handler had each command once, with its values");
    return failures;
}
