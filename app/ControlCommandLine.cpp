/*
 * Carries out a request that the command line has already read, and turns the outcome into an exit
 * status and, on failure, a message on err. runControlRequest picks the function by the
 * alternative the request holds; apart from the autostart ones, these talk to the running copy
 * through a ControlClient for the context's application id. When that copy cannot be reached, the
 * reason decides what follows: only NotRunning lets a command go on, by starting a copy or by
 * working on the files. The single-instance mark then tells whether a copy is there that does not
 * answer yet.
 */
#include "ControlCommandLine.h"

#include "Autostart.h"
#include "ControlClient.h"
#include "OfflineSession.h"
#include "SingleInstanceGuard.h"
#include "StartedProgram.h"
#include "StatusTexts.h"

#include <QDate>
#include <QDateTime>

#include <chrono>
#include <thread>

namespace {

using Unreached = ControlClient::Unreached;

// The pause between two asks. With a wait of 10 seconds that makes at most about 200 asks, fewer
// when the asks themselves take time.
constexpr auto PollPeriod = std::chrono::milliseconds(50);

void tellUnreached(const Unreached &unreached, std::ostream &err)
{
    switch (unreached.why) {
    case Unreached::Why::NotRunning:
        err << "hourwick: Hourwick is not running\n";
        break;
    case Unreached::Why::NoChannel:
        err << "hourwick: no running Hourwick can be reached: there is no session bus";
        if (!unreached.detail.empty())
            err << " (" << unreached.detail << ")";
        err << "\n";
        break;
    case Unreached::Why::SilentChannel:
        err << "hourwick: no running Hourwick can be reached: the session bus does not answer\n";
        break;
    case Unreached::Why::NoAnswer:
        err << "hourwick: Hourwick did not answer: " << unreached.detail << "\n";
        break;
    }
}

// The one reason after which callers start a copy, ask again or turn to the files. With the others
// a copy may well be running, so they end the command.
bool isNotRunning(const Unreached &unreached)
{
    return unreached.why == Unreached::Why::NotRunning;
}

// Starts the program, unless a copy is on its way already, and waits until
// its service answers. False, told on err, when it does not; a copy that
// ends meanwhile is not waited for, and what it said is told.
bool startCopy(ControlClient &client, const ControlContext &context, std::ostream &err)
{
    // One command at a time starts a copy; another that comes meanwhile
    // waits for the same copy.
    const SingleInstanceGuard starting("Hourwick_Starting");
    // Stays null when another command or copy is already on its way. The wait below then has no
    // process to watch, and its last message says that Hourwick runs, not that it was started.
    std::unique_ptr<StartedProgram> started;
    if (!starting.anotherCopyIsRunning()) {
        // A copy that holds the single-instance mark is coming up (or runs
        // without a bus of its own): a second one would only be refused.
        const bool copyHoldsMark = SingleInstanceGuard(context.instanceMark).anotherCopyIsRunning();
        // The guard that looked at the mark was a temporary and is gone by now. Kept, it would
        // hold the mark itself, and the copy started here would be refused.
        if (!copyHoldsMark) {
            std::string error;
            started = StartedProgram::start(context.program, error);
            if (!started) {
                err << "hourwick: cannot start " << context.program.string() << ": " << error
                    << "\n";
                return false;
            }
        }
    }
    // The steady clock keeps the wait at its length when the system time is set meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(StartWaitSeconds);
    while (std::chrono::steady_clock::now() < end) {
        const ControlClient::Result<ControlState> state = client.state();
        const auto *unreached = std::get_if<Unreached>(&state);
        if (!unreached)
            return true;
        // While the copy comes up, NotRunning is the expected answer. Another reason is not waited
        // out.
        if (!isNotRunning(*unreached)) {
            tellUnreached(*unreached, err);
            return false;
        }
        // No value means that the copy has not ended; an empty text means that it ended without a
        // word.
        if (const std::optional<std::string> said =
                started ? started->endedSaying() : std::nullopt) {
            // A text that already begins with "hourwick: " goes out as it is, so that the prefix
            // is not doubled.
            if (said->empty())
                err << "hourwick: Hourwick was started but ended without saying why\n";
            else if (said->starts_with("hourwick: "))
                err << *said << "\n";
            else
                err << "hourwick: Hourwick was started but ended: " << *said << "\n";
            return false;
        }
        std::this_thread::sleep_for(PollPeriod);
    }
    err << "hourwick: "
        << (started ? "Hourwick was started but did not answer"
                    : "Hourwick runs but does not answer")
        << " within " << StartWaitSeconds << " seconds\n";
    return false;
}

// Gives 0 only for Done. An unreachable copy and one that refused both give 1, told apart by the
// message alone.
int tellAnswer(const ControlClient::Result<ControlAnswer> &result, std::ostream &err)
{
    if (const auto *unreached = std::get_if<Unreached>(&result)) {
        tellUnreached(*unreached, err);
        return 1;
    }
    const ControlAnswer &answer = std::get<ControlAnswer>(result);
    if (answer.outcome == ControlAnswer::Outcome::Done)
        return 0;
    err << "hourwick: " << answer.reason << "\n";
    return 1;
}

int runCommand(ControlCommand command, const ControlContext &context, std::ostream &err)
{
    ControlClient client(context.appId);
    // Checked before anything is sent: without a channel no copy is started, since its answer
    // could not be heard either.
    if (const std::optional<Unreached> unreached = client.unreachable()) {
        tellUnreached(*unreached, err);
        return 1;
    }
    const ControlClient::Result<ControlAnswer> first = client.send(command);
    const auto *unreached = std::get_if<Unreached>(&first);
    // Stop starts no copy: with none running there is nothing to stop, and the command ends with
    // 1. Start, Toggle and Show go on to start one, and only after NotRunning.
    if (!unreached || !isNotRunning(*unreached) || command == ControlCommand::Stop)
        return tellAnswer(first, err);
    if (!startCopy(client, context, err))
        return 1;
    // A copy just started has no run: a Toggle starts one.
    return tellAnswer(
        client.send(command == ControlCommand::Toggle ? ControlCommand::Start : command), err);
}

int printStatus(const StatusRequest &request, const ControlContext &context, std::ostream &out,
                std::ostream &err)
{
    ControlClient client(context.appId);
    const ControlClient::Result<ControlState> result = client.state();
    if (const auto *unreached = std::get_if<Unreached>(&result)) {
        tellUnreached(*unreached, err);
        return 1;
    }
    const ControlState &state = std::get<ControlState>(result);
    // Only the plain text gets its newline here; what json() gives is written unchanged.
    out << (request.json ? StatusTexts::json(state) : StatusTexts::text(state) + "\n");
    return 0;
}

// Seconds since the epoch of a moment of the command line, now without one.
std::int64_t secondsSinceEpoch(const std::optional<LocalMoment> &moment)
{
    if (!moment)
        return QDateTime::currentSecsSinceEpoch();
    // The day for a WHEN such as "17:30" that names none, carried over from Qt's local date into
    // the type that instantOf takes.
    const QDate today = QDate::currentDate();
    const std::chrono::local_days day(std::chrono::year(today.year()) /
                                      static_cast<unsigned>(today.month()) /
                                      static_cast<unsigned>(today.day()));
    return instantOf(*moment, day, LocalZone()).time_since_epoch().count();
}

// Waits for the service of a copy that holds the mark and is coming up.
ControlClient::Result<ControlAnswer> sendOnceUp(ControlClient &client, const ControlOrder &order)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(StartWaitSeconds);
    ControlClient::Result<ControlAnswer> result = client.send(order);
    while (std::chrono::steady_clock::now() < end) {
        const auto *unreached = std::get_if<Unreached>(&result);
        // Only NotRunning is tried again. After NoAnswer the copy may have taken the order, and a
        // second sending could add the time twice. If the time runs out, the last NotRunning is
        // returned for the caller to tell.
        if (!unreached || !isNotRunning(*unreached))
            break;
        std::this_thread::sleep_for(PollPeriod);
        result = client.send(order);
    }
    return result;
}

int runAddTime(const AddTimeRequest &request, const ControlContext &context, std::ostream &err)
{
    // The moment is fixed before any waiting, so without --at the time ends when the command was
    // given, not up to 10 seconds later.
    const AddTimeCommand command{request.task, request.seconds, secondsSinceEpoch(request.at)};
    ControlClient client(context.appId);
    // Not the end of the command, as it is for --start or --stop: without a channel the files can
    // still be changed if the mark is free.
    const std::optional<Unreached> noChannel = client.unreachable();
    if (!noChannel) {
        const ControlClient::Result<ControlAnswer> first = client.send(command);
        const auto *unreached = std::get_if<Unreached>(&first);
        if (!unreached || !isNotRunning(*unreached))
            return tellAnswer(first, err);
    }
    // No copy answers: the files are this command's while it holds the mark.
    const SingleInstanceGuard guard(context.instanceMark);
    // Somebody else holds the mark, so the files are not touched. With a channel the order is sent
    // until the copy answers; without one there is no way to ask it.
    if (guard.anotherCopyIsRunning()) {
        if (noChannel) {
            tellUnreached(*noChannel, err);
            return 1;
        }
        const ControlClient::Result<ControlAnswer> answer = sendOnceUp(client, command);
        // Told here and not by tellAnswer, whose "is not running" would be wrong: the mark has
        // shown that a copy is there.
        if (const auto *unreached = std::get_if<Unreached>(&answer);
            unreached && isNotRunning(*unreached)) {
            err << "hourwick: Hourwick runs but does not answer within " << StartWaitSeconds
                << " seconds; nothing was changed\n";
            return 1;
        }
        return tellAnswer(answer, err);
    }
    // The guard above lives until the function returns, so the mark is held for as long as the
    // session works on the files.
    OfflineSession session(context.dataDirectory, context.resourceDirectory);
    return tellAnswer(session.carryOut(command), err);
}

// Needs a running copy: unlike --add-time it neither waits for one nor falls back on the files, so
// NotRunning is simply told and gives 1.
int runStopAt(const StopAtRequest &request, const ControlContext &context, std::ostream &err)
{
    ControlClient client(context.appId);
    if (const std::optional<Unreached> unreached = client.unreachable()) {
        tellUnreached(*unreached, err);
        return 1;
    }
    return tellAnswer(client.send(StopAtCommand{secondsSinceEpoch(request.at)}), err);
}

// "on" or "off"; an entry that would start nothing, since the program it
// names is not there, is told as a failure that names both.
int tellAutostartStatus(const Autostart::Status &status, std::ostream &out, std::ostream &err)
{
    switch (status.state) {
    case Autostart::Status::State::Off:
        out << "off\n";
        return 0;
    case Autostart::Status::State::On:
        out << "on\n";
        return 0;
    // Leaves the switch for the failure message below; the other two states have returned.
    case Autostart::Status::State::ProgramGone:
        break;
    }
    err << "hourwick: the autostart entry " << status.entry;
    if (status.program.empty())
        err << " names no program";
    else
        err << " starts " << status.program << ", which is not there";
    err << ": nothing starts at login\n";
    return 1;
}

int runAutostart(AutostartRequest request, const ControlContext &context, std::ostream &out,
                 std::ostream &err)
{
    const Autostart::Program program{context.appId, context.name, context.program};
    Autostart::Error error;
    // On and Off leave their outcome in error, where empty means done and nothing is printed.
    // Status returns from within the switch.
    switch (request) {
    case AutostartRequest::On:
        error = Autostart::turnOn(program);
        break;
    case AutostartRequest::Off:
        error = Autostart::turnOff(program);
        break;
    case AutostartRequest::Status:
        return tellAutostartStatus(Autostart::status(program), out, err);
    }
    if (error) {
        err << "hourwick: " << *error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runControlRequest(const ControlRequest &request, const ControlContext &context,
                      std::ostream &out, std::ostream &err)
{
    // The only way to status 2; whatever fails later gives 1.
    if (const auto *error = std::get_if<ArgumentError>(&request)) {
        err << "hourwick: " << error->message << "\n";
        return 2;
    }
    if (const auto *command = std::get_if<ControlCommand>(&request))
        return runCommand(*command, context, err);
    if (const auto *status = std::get_if<StatusRequest>(&request))
        return printStatus(*status, context, out, err);
    if (const auto *addTime = std::get_if<AddTimeRequest>(&request))
        return runAddTime(*addTime, context, err);
    if (const auto *stopAt = std::get_if<StopAtRequest>(&request))
        return runStopAt(*stopAt, context, err);
    // The one alternative left. One added to ControlRequest without a branch above would make this
    // get throw std::bad_variant_access.
    return runAutostart(std::get<AutostartRequest>(request), context, out, err);
}
