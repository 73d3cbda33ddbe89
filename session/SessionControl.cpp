#include "SessionControl.h"

#include "Session.h"
#include "TaskEntry.h"

#include <memory>

SessionControl::SessionControl(Session &session, QObject *parent)
    : QObject(parent), m_session(session)
{
    connect(&m_session, &Session::stateChanged, this, &SessionControl::stateChanged);
}

void SessionControl::perform(ControlCommand command, const Answer &answer)
{
    if (command == ControlCommand::Show) {
        m_session.TrayIcon1Click();
        answer({});
        return;
    }
    if (m_session.isAsking()) {
        answer({ControlAnswer::Outcome::Refused,
                "Hourwick waits for an answer in its window; nothing was changed"});
        return;
    }
    const bool running = m_session.tracker().isRunning();
    if ((command == ControlCommand::Start && running) ||
        (command == ControlCommand::Stop && !running)) {
        answer({});
        return;
    }
    // The first answer counts: an error report answers before the box closes.
    auto answered = std::make_shared<bool>(false);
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
    // Start, Stop or Toggle, past the checks above, are what the double-click does.
    if (running)
        m_session.SBStopClick();
    else
        m_session.SBStartClick();
    disconnect(failure);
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
