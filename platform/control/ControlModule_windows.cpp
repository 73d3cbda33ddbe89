/*
 * Puts off the control channel's cost until the program is idle, then leaves the work to a
 * separately loaded module. offerControlService() works out the pipe's name at once and returns a
 * LaterControlService, which calls controlModule() when the event loop is first about to wait and
 * keeps the service the module offers. A state set before then is stored and goes along with the
 * offer. A module that cannot be loaded is told on standard error, since the caller already holds
 * its service.
 */
#include "ControlModule_windows.h"

#include "LocalChannel_windows.h"
#include "ProgramModule.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>

#include <cstdio>

namespace {

// The service whose pipe is made once the event loop has nothing else to do:
// the window is shown and drawn first.
class LaterControlService : public ControlService
{
public:
    LaterControlService(const QString &pipe, Handler handler, const ControlState &state)
        : m_state(state)
    {
        // The connection hangs on m_context, so it ends with this object and the captured this is
        // not used afterwards. The application's event dispatcher must already exist here.
        QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
            &m_context,
            [this, pipe, handler = std::move(handler)] {
                std::string why;
                if (const ControlModule *module = controlModule(why))
                    m_service = module->offer(pipe, handler, m_state);
                else
                    std::fprintf(stderr,
                                 "hourwick: commands from outside do not reach this copy: %s\n",
                                 why.c_str());
            },
            Qt::SingleShotConnection);
    }

    void setState(const ControlState &state) override
    {
        m_state = state;
        // Null until the loop first idles, and for good when the module or its pipe cannot be had.
        if (m_service)
            m_service->setState(state);
    }

private:
    QObject m_context;
    ControlState m_state;
    std::unique_ptr<ControlService> m_service;
};

} // namespace

const ControlModule *controlModule(std::string &why)
{
    // Tried once, failure included: later calls get the same module or the same text without
    // another attempt.
    static const std::variant<const ControlModule *, std::string> loaded =
        []() -> std::variant<const ControlModule *, std::string> {
        QString why;
        const auto entry = reinterpret_cast<ControlModuleEntry>(
            ProgramModule::entry(QCoreApplication::applicationDirPath(),
                                 QStringLiteral("hourwick_control"), ControlModuleEntryName, why));
        if (!entry)
            return "the control module is missing (" + why.toStdString() + ")";
        return entry();
    }();
    if (const auto *text = std::get_if<std::string>(&loaded)) {
        why = *text;
        return nullptr;
    }
    return std::get<const ControlModule *>(loaded);
}

std::unique_ptr<ControlService> offerControlService(const std::string &appId,
                                                    ControlService::Handler handler,
                                                    const ControlState &state)
{
    const std::string name = LocalChannel::name(appId);
    if (name.empty())
        return nullptr;
    return std::make_unique<LaterControlService>(QString::fromStdString(name), std::move(handler),
                                                 state);
}
