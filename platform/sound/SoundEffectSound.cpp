// The sound module: a looped sound over Qt Multimedia. It is a library of its
// own so that the program loads the sound system only when it first plays.
#include "LoopedSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

class SoundEffectSound : public LoopedSound
{
public:
    SoundEffectSound()
    {
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, [this] {
            if (m_effect.status() == QSoundEffect::Error && m_onError)
                m_onError();
        });
    }

    bool hasOutput() override
    {
        // The sound system's own complaint when there is no server says no
        // more than the player's one line does.
        const QtMessageHandler previous = qInstallMessageHandler(quiet);
        const bool any = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        return any;
    }

    void play(const QString &file, bool loop) override
    {
        const QUrl source = QUrl::fromLocalFile(file);
        if (m_effect.source() != source)
            m_effect.setSource(source);
        m_effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        m_effect.stop();
        m_effect.play();
        if (m_effect.status() == QSoundEffect::Error && m_onError)
            m_onError();
    }

    void stop() override { m_effect.stop(); }
    void setErrorHandler(std::function<void()> onError) override { m_onError = std::move(onError); }

private:
    QSoundEffect m_effect;
    std::function<void()> m_onError;
};

} // namespace

extern "C" Q_DECL_EXPORT LoopedSound *hourwickCreateLoopedSound()
{
    return new SoundEffectSound;
}
