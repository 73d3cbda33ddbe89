/*
 * Carries out orders on a Session and reports each result through a callback. An order goes
 * through carryOut to one of three handlers, which turn it away while the session is asking
 * something and otherwise run a session call inside answerAfter. That helper listens to the
 * session's error signal for the length of the call. The session's change signals are passed on as
 * one signal, upon which a listener can read state() again.
 */
#include "SessionControl.h"

#include "Session.h"
#include "TaskEntry.h"

#include <memory>

SessionControl::SessionControl(Session &session, QObject *parent)
    : QObject(parent), m_session(session)
{
    // The parts of the session that state() reads; the boxes and the language are none of them.
    connect(&m_session, &Session::runningChanged, this, &SessionControl::stateChanged);
    connect(&m_session, &Session::elapsedChanged, this, &SessionControl::stateChanged);
    connect(&m_session, &Session::taskChanged, this, &SessionControl::stateChanged);
}

void SessionControl::perform(ControlCommand command, const Answer &answer)
{
    // Tested before refusedWhileAsking, which would turn Show away while a question is open.
    if (command == ControlCommand::Show) {
        m_session.bringWindowBack();
        answer({});
        return;
    }
    if (refusedWhileAsking(answer))
        return;
    const bool running = m_session.tracker().isRunning();
    if ((command == ControlCommand::Start && running) ||
        (command == ControlCommand::Stop && !running)) {
        // The same empty answer as after a command that was carried out, so the caller cannot tell
        // the two apart.
        answer({});
        return;
    }
    // Start, Stop or Toggle, past the checks above, are what the double-click does.
    answerAfter(answer, [this, running]() -> std::optional<QString> {
        // Start gets here only when stopped and Stop only when running, so the run state alone
        // picks the handler, for Toggle too.
        if (running)
            m_session.SBStopClick();
        else
            m_session.SBStartClick();
        return std::nullopt;
    });
}

void SessionControl::addTime(const AddTimeCommand &command, const Answer &answer)
{
    if (refusedWhileAsking(answer))
        return;
    // The command can be captured by reference because answerAfter runs the action before it
    // returns.
    answerAfter(answer, [this, &command] {
        return m_session.addTime(QString::fromStdString(command.task), command.seconds,
                                 command.when);
    });
}

void SessionControl::stopAt(const StopAtCommand &command, const Answer &answer)
{
    if (refusedWhileAsking(answer))
        return;
    answerAfter(answer, [this, &command] { return m_session.stopAt(command.when); });
}

void SessionControl::carryOut(const ControlOrder &order, const Answer &answer)
{
    // A further alternative in ControlOrder would reach std::get below and throw until it has a
    // branch of its own.
    if (const auto *command = std::get_if<ControlCommand>(&order))
        perform(*command, answer);
    else if (const auto *addition = std::get_if<AddTimeCommand>(&order))
        addTime(*addition, answer);
    else
        stopAt(std::get<StopAtCommand>(order), answer);
}

bool SessionControl::refusedWhileAsking(const Answer &answer) const
{
    if (!m_session.isAsking())
        return false;
    answer({ControlAnswer::Outcome::Refused,
            "Hourwick waits for an answer in its window; nothing was changed"});
    return true;
}

void SessionControl::answerAfter(const Answer &answer,
                                 const std::function<std::optional<QString>()> &action)
{
    // The first answer counts: an error report answers before the box closes.
    auto answered = std::make_shared<bool>(false);
    // The connection below keeps a copy of this lambda, so the flag is shared: both copies must
    // see that an answer was given.
    const auto answerOnce = [answered, answer](const ControlAnswer &reply) {
        if (!*answered) {
            *answered = true;
            answer(reply);
        }
    };
    const QMetaObject::Connection failure =
        connect(&m_session, &Session::errorReported, this, [answerOnce](const QString &text) {
            answerOnce({ControlAnswer::Outcome::Failed, text.toStdString()});
        });
    const std::optional<QString> refusal = action();
    // Otherwise every command would leave its handler connected to the session.
    disconnect(failure);
    if (refusal)
        answerOnce({ControlAnswer::Outcome::Refused, refusal->toStdString()});
    // Does nothing when an error or a refusal has answered already.
    answerOnce({});
}

ControlState SessionControl::state() const
{
    const Tracker &tracker = m_session.tracker();
    const CodePageText *line = m_session.state().tasks.selectedLine();
    return {
        .running = tracker.isRunning(),
        .task = m_session.currentTaskName().toStdString(),
        .elapsed = tracker.elapsedSeconds(),
        .total = line ? TaskEntry::fromLine(*line).total() : 0,
    };
}
