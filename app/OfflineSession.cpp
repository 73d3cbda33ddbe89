#include "OfflineSession.h"

#include "CodePageConverter.h"
#include "LocalClock.h"
#include "NotificationArea.h"
#include "TickTimer.h"
#include "TimeSeparator.h"
#include "WavePlayer.h"

#include <QCoreApplication>

// Nobody sees a tray or hears a sound: what the session gives them is dropped.
struct OfflineSession::Quiet
{
    struct Tray : NotificationArea
    {
        void show() override {}
        void hide() override {}
        bool isAvailable() const override { return false; }
        void setHint(const QString &) override {}
        QString hint() const override { return {}; }
        void showBalloon(const QString &, const QString &) override {}
    };
    struct Player : WavePlayer
    {
        void setFileName(const std::string &) override {}
        void setLoop(bool) override {}
        void play() override {}
        void stop() override {}
    };
    Tray tray;
    Player player;
};

OfflineSession::OfflineSession(const std::filesystem::path &dataDirectory,
                               const std::filesystem::path &resourceDirectory)
    : m_quiet(std::make_unique<Quiet>())
{
    const Services services{
        .resourceDirectory = resourceDirectory,
        .dataDirectory = dataDirectory,
        .prompts = &m_prompts,
        .tray = &m_quiet->tray,
        // No run is started here, so nothing asks for the idle time.
        .idle = nullptr,
        .player = &m_quiet->player,
        .timers = TickTimer::create,
        .localTime = localNow,
        .localTimeAt = localTimeAt,
        .codePage = CodePageConverter::system(),
        .timeSeparator = userTimeSeparator(),
    };
    m_session = std::make_unique<Session>(services);
    m_session->FormCreate();
    m_session->FormShow();
    m_session->finishFirstShowing();
    // The errors of the start, which come once it is done.
    QCoreApplication::processEvents();
    m_control = std::make_unique<SessionControl>(*m_session);
}

OfflineSession::~OfflineSession()
{
    m_control.reset();
    m_session->FormClose();
    m_session->FormDestroy();
    m_session.reset();
}

ControlAnswer OfflineSession::carryOut(const ControlOrder &order)
{
    ControlAnswer answer{ControlAnswer::Outcome::Failed, "the command was not answered"};
    m_control->carryOut(order, [&answer](const ControlAnswer &given) { answer = given; });
    return answer;
}
