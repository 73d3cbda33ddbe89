#pragma once

#include "ControlCommand.h"

#include <QObject>

#include <functional>
#include <optional>

class Session;

// The session as the program's other copies reach it (the command line, a
// launcher's action, a key binding): each command does what its gesture on
// the window does, through the session's own handlers, so that the log, the
// settings and the reminders cannot tell the two apart.
class SessionControl : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(const ControlAnswer &answer)>;

    explicit SessionControl(Session &session, QObject *parent = nullptr);

    // Carries a command out and answers it once. Show is the click on the
    // tray icon and always done. While a question or an error report is open
    // over the window, Start, Stop and Toggle are refused, whatever the run:
    // a run started under the Add question would let Add change the selected
    // line during the run, and its Stop would fold into that line. Otherwise
    // Start while a run is on and Stop while none is change nothing: a second
    // Stop would count the run twice. An error that Stop reports answers the
    // command at once with its text, while the report stays open for the user.
    void perform(ControlCommand command, const Answer &answer);
    // Time added to a task, or the run stopped at an earlier moment, as
    // Session::addTime and Session::stopAt do; refused as Start is while a
    // question is open, and when the session refuses them.
    void addTime(const AddTimeCommand &command, const Answer &answer);
    void stopAt(const StopAtCommand &command, const Answer &answer);
    // Any of the three above.
    void carryOut(const ControlOrder &order, const Answer &answer);

    // What the session shows now.
    ControlState state() const;

signals:
    // Something state() reads may have changed.
    void stateChanged();

private:
    // Refused while a question is open: the box would stay without its answer.
    bool refusedWhileAsking(const Answer &answer) const;
    // Runs the action and answers once: with the first error it reports, with
    // the refusal it gives, else done.
    void answerAfter(const Answer &answer, const std::function<std::optional<QString>()> &action);

    Session &m_session;
};
