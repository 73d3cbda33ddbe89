// The sound module: a looped sound over the PulseAudio protocol, which both
// PulseAudio and PipeWire's PulseAudio server speak. It is a library of its
// own so that the program loads the sound system only when it first plays.
//
// The sound is kept in memory and written to the server seconds ahead in a
// few large blocks, so that a ticking clock costs the processor about one
// wake-up a second instead of one every few milliseconds; Stop drops the
// stream, and with it what the server still holds, at once.
#include "LoopedSound.h"
#include "ProgramName.h"
#include "WaveFile.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// How far ahead the server holds the sound, and how much it must miss
// before it asks for more: the gap between two wake-ups.
constexpr pa_usec_t AheadUsec = 4 * PA_USEC_PER_SEC;
constexpr pa_usec_t RefillUsec = 2 * PA_USEC_PER_SEC;

pa_sample_format_t sampleFormat(WaveFile::Encoding e)
{
    switch (e) {
    case WaveFile::Encoding::Unsigned8:
        return PA_SAMPLE_U8;
    case WaveFile::Encoding::Signed16:
        return PA_SAMPLE_S16LE;
    case WaveFile::Encoding::Signed24:
        return PA_SAMPLE_S24LE;
    case WaveFile::Encoding::Signed32:
        return PA_SAMPLE_S32LE;
    case WaveFile::Encoding::Float32:
        return PA_SAMPLE_FLOAT32LE;
    case WaveFile::Encoding::ALaw:
        return PA_SAMPLE_ALAW;
    case WaveFile::Encoding::MuLaw:
        return PA_SAMPLE_ULAW;
    }
    return PA_SAMPLE_INVALID;
}

class PulseLoopedSound : public LoopedSound
{
public:
    PulseLoopedSound() : m_loop(pa_threaded_mainloop_new())
    {
        pa_threaded_mainloop_set_name(m_loop, "hourwick-sound");
        pa_threaded_mainloop_start(m_loop);
    }

    ~PulseLoopedSound() override
    {
        pa_threaded_mainloop_lock(m_loop);
        dropStream();
        dropContext();
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    bool play(const std::string &file, bool loop) override
    {
        std::optional<WaveFile> wave = WaveFile::read(file);
        if (!wave)
            return false;
        pa_sample_spec format{sampleFormat(wave->encoding), wave->rate,
                              std::uint8_t(wave->channels)};
        if (!pa_sample_spec_valid(&format))
            return false;

        pa_threaded_mainloop_lock(m_loop);
        dropStream();
        m_wave = std::move(*wave);
        m_sampleFormat = format;
        m_looped = loop;
        m_wanted = true;
        const pa_context_state_t state =
            m_context ? pa_context_get_state(m_context) : PA_CONTEXT_FAILED;
        if (state == PA_CONTEXT_READY)
            openStream();
        else if (!PA_CONTEXT_IS_GOOD(state))
            connect(); // the stream follows once the server answers
        pa_threaded_mainloop_unlock(m_loop);
        return true;
    }

    void stop() override
    {
        pa_threaded_mainloop_lock(m_loop);
        m_wanted = false;
        dropStream();
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    // A server that was not there, or went away, is looked for again here.
    void connect()
    {
        dropContext();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), ProgramName);
        pa_context_set_state_callback(m_context, &PulseLoopedSound::contextChanged, this);
        // Starting a server from here could keep the window waiting.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            noOutput();
    }

    void dropContext()
    {
        if (!m_context)
            return;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    static void contextChanged(pa_context *context, void *self)
    {
        auto *sound = static_cast<PulseLoopedSound *>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            sound->m_toldNoOutput = false;
            if (sound->m_wanted && !sound->m_stream)
                sound->openStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            sound->dropStream();
            if (sound->m_wanted)
                sound->noOutput();
            break;
        default:
            break;
        }
    }

    void noOutput()
    {
        if (m_toldNoOutput)
            return;
        m_toldNoOutput = true;
        std::fprintf(stderr, "hourwick: no sound output; the tic-tac stays silent\n");
    }

    void openStream()
    {
        m_stream = pa_stream_new(m_context, "tic-tac", &m_sampleFormat, nullptr);
        if (!m_stream) {
            std::fprintf(stderr, "hourwick: the sound server refused the tic-tac: %s\n",
                         pa_strerror(pa_context_errno(m_context)));
            return;
        }
        m_position = 0;
        const auto frame = std::uint32_t(pa_frame_size(&m_sampleFormat));
        pa_buffer_attr attr{};
        attr.tlength = std::uint32_t(pa_usec_to_bytes(AheadUsec, &m_sampleFormat)) / frame * frame;
        attr.maxlength = attr.tlength;
        attr.minreq = std::uint32_t(pa_usec_to_bytes(RefillUsec, &m_sampleFormat)) / frame * frame;
        attr.prebuf = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(-1);
        pa_stream_set_write_callback(m_stream, &PulseLoopedSound::wanted, this);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0)
            dropStream();
    }

    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        if (pa_stream_get_state(m_stream) == PA_STREAM_CREATING) {
            // The server has not made it yet, and it cannot be ended before: end
            // it as soon as it is there. The context keeps it until then.
            pa_stream_set_state_callback(m_stream, &PulseLoopedSound::endWhenReady, nullptr);
        } else {
            pa_stream_disconnect(m_stream);
        }
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

    static void endWhenReady(pa_stream *stream, void *)
    {
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            pa_stream_disconnect(stream);
    }

    // The server has room for this many bytes: fill it from the sound,
    // going round from its end to its beginning when it loops.
    static void wanted(pa_stream *stream, std::size_t bytes, void *self)
    {
        auto *sound = static_cast<PulseLoopedSound *>(self);
        const std::vector<std::uint8_t> &samples = sound->m_wave.samples;
        while (bytes > 0) {
            if (!sound->m_looped && sound->m_position == samples.size()) {
                // A sound shorter than the buffer would otherwise wait for more.
                pa_operation *o = pa_stream_trigger(stream, nullptr, nullptr);
                if (o)
                    pa_operation_unref(o);
                return;
            }
            void *block = nullptr;
            std::size_t size = bytes;
            if (pa_stream_begin_write(stream, &block, &size) < 0 || !block)
                return;
            auto *out = static_cast<std::uint8_t *>(block);
            std::size_t filled = 0;
            while (filled < size) {
                if (sound->m_position == samples.size()) {
                    if (!sound->m_looped)
                        break;
                    sound->m_position = 0;
                }
                const std::size_t n = std::min(size - filled, samples.size() - sound->m_position);
                std::memcpy(out + filled, samples.data() + sound->m_position, n);
                filled += n;
                sound->m_position += n;
            }
            if (pa_stream_write(stream, block, filled, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            bytes -= std::min(bytes, filled);
        }
    }

    pa_threaded_mainloop *m_loop;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    WaveFile m_wave;
    pa_sample_spec m_sampleFormat{};
    std::size_t m_position = 0;
    bool m_looped = true;
    bool m_wanted = false;
    bool m_toldNoOutput = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) LoopedSound *hourwickCreateLoopedSound()
{
    return new PulseLoopedSound;
}
