#include "TerminationSignals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace {

// The end of the user's session reaches every top-level window of the
// program as WM_QUERYENDSESSION, then WM_ENDSESSION; once the latter has been
// answered the system may end the process at any moment, so the work is done
// while the first is answered, once, whichever window it reaches first.
class SessionEndFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit SessionEndFilter(TerminationSignals &owner) : QObject(&owner), m_owner(owner)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG &msg = *static_cast<const MSG *>(message);
        if (msg.message == WM_QUERYENDSESSION) {
            endOnce();
            // Answered here: the session may end. The toolkit would otherwise
            // ask the program again through its session manager.
            *result = TRUE;
            return true;
        }
        // A session that ends without asking first.
        if (msg.message == WM_ENDSESSION && msg.wParam)
            endOnce();
        return false;
    }

private:
    void endOnce()
    {
        if (m_ended)
            return;
        m_ended = true;
        emit m_owner.received();
    }

    TerminationSignals &m_owner;
    bool m_ended = false;
};

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    new SessionEndFilter(*this);
}

TerminationSignals::~TerminationSignals() = default;
