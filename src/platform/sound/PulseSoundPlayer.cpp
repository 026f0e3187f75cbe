// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The marlowick_sound module on Linux: the game's sounds through the desktop's
// sound server (PulseAudio, or the PulseAudio service of PipeWire). The game
// loads it with QLibrary at its first sound and plays silently without it.
//
// One connection to the server, run on a thread of its own. Each play is a
// stream of its own that is handed the whole file at once and then drained:
// the server plays every sample, however busy the game is, and the drain's
// answer tells when the sound has really ended. The game's thread only takes
// the lock to queue a request, so playing costs it a few microseconds.
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <utility>
#include <vector>

#include "platform/AppInfo.h"
#include "platform/SoundPlayer.h"
#include "platform/WavInfo.h"

namespace {

// The game's own category: the module is built apart from the game, so it
// declares the same name again.
Q_LOGGING_CATEGORY(lcSound, "marlowick.sound", QtWarningMsg)

// After a failed connection, sounds are skipped for this long before the
// server is tried again (a server that went away may come back).
constexpr auto kRetryInterval = std::chrono::seconds(3);
// How far ahead of the speakers the server mixes a sound.
constexpr std::chrono::microseconds kLatency(100'000);

class PulseSound;

// The connection and its thread. Every member is used with the main loop's
// lock held: from the game's thread through Locker, or from the loop's own
// callbacks, which run with the lock taken.
class PulseConnection {
public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    bool started() const { return m_loop != nullptr && m_running; }

    class Locker {
    public:
        explicit Locker(PulseConnection& connection)
            : m_loop(connection.m_running ? connection.m_loop : nullptr)
        {
            if (m_loop)
                pa_threaded_mainloop_lock(m_loop);
        }
        ~Locker()
        {
            if (m_loop)
                pa_threaded_mainloop_unlock(m_loop);
        }
        Locker(const Locker&) = delete;
        Locker& operator=(const Locker&) = delete;

    private:
        pa_threaded_mainloop* m_loop;
    };

    // Queues a sound to start on the loop's thread, as soon as connected.
    void request(PulseSound* sound);
    void cancel(PulseSound* sound);

private:
    static void onKick(pa_mainloop_api* api, pa_defer_event* event, void* self);
    static void onContextState(pa_context* context, void* self);
    void kick();
    void connect();
    void dropContext();

    pa_threaded_mainloop* m_loop = nullptr;
    bool m_running = false;
    pa_mainloop_api* m_api = nullptr;
    pa_defer_event* m_kick = nullptr;
    pa_context* m_context = nullptr;
    std::chrono::steady_clock::time_point m_lastAttempt{};
    bool m_attempted = false;
    bool m_lostLogged = false;
    std::vector<PulseSound*> m_waiting;
};

class PulseSound : public SoundEffect {
public:
    PulseSound(PulseConnection& connection, const QString& file)
        : m_connection(connection)
        , m_file(file)
    {}
    ~PulseSound() override
    {
        PulseConnection::Locker lock(m_connection);
        m_done = nullptr;
        finish(false);
    }

    void play() override
    {
        PulseConnection::Locker lock(m_connection);
        finish(false);
        if (!m_connection.started())
            return;
        m_playing = true;
        m_connection.request(this);
    }
    void stop() override
    {
        PulseConnection::Locker lock(m_connection);
        finish(false);
    }
    bool isLoading() const override { return false; }
    bool isPlaying() const override { return m_playing; }
    void whenFinished(std::function<void(bool heard)> done) override
    {
        PulseConnection::Locker lock(m_connection);
        m_done = std::move(done);
    }

    // On the loop's thread with the lock held: reads the file and opens its
    // stream. The file is read at each play rather than kept, which keeps
    // the game's memory small; it is short and in the file cache.
    void start(pa_context* context)
    {
        const auto pcm = ReadWavPcm(m_file);
        if (!pcm || pcm->samples.isEmpty()) {
            qCWarning(lcSound) << "cannot play" << m_file;
            finish(false);
            return;
        }
        pa_sample_spec sampleFormat{};
        switch (pcm->bitsPerSample) {
        case 8:
            sampleFormat.format = PA_SAMPLE_U8;
            break;
        case 16:
            sampleFormat.format = PA_SAMPLE_S16LE;
            break;
        case 24:
            sampleFormat.format = PA_SAMPLE_S24LE;
            break;
        default:
            sampleFormat.format = PA_SAMPLE_S32LE;
            break;
        }
        sampleFormat.channels = quint8(pcm->channels);
        sampleFormat.rate = pcm->sampleRate;
        m_samples = pcm->samples;

        // An event sound of the game: the desktop's volume for event sounds
        // and for this application apply to it.
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        const QByteArray name = QFileInfo(m_file).completeBaseName().toUtf8();
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, name.constData());
        pa_proplist_sets(properties, PA_PROP_MEDIA_FILENAME, QFile::encodeName(m_file).constData());
        m_stream = pa_stream_new_with_proplist(context, name.constData(), &sampleFormat, nullptr, properties);
        pa_proplist_free(properties);
        if (!m_stream) {
            qCWarning(lcSound) << "the sound server refused a stream:" << pa_strerror(pa_context_errno(context));
            finish(false);
            return;
        }
        pa_stream_set_state_callback(m_stream, &PulseSound::onState, this);
        pa_stream_set_write_callback(m_stream, &PulseSound::onWritable, this);
        // The whole sound is written at once (it is short), so the server
        // never waits for the game and plays every sample; the latency asked
        // for is only how far ahead the server mixes, which keeps the work it
        // redoes when a sound starts or stops small.
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(kLatency.count(), &sampleFormat));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
            qCWarning(lcSound) << "cannot connect a stream:" << pa_strerror(pa_context_errno(context));
            finish(false);
        }
    }

    // With the lock held: ends whatever this sound is doing and tells the
    // game whether it was heard to its end.
    void finish(bool heard)
    {
        m_connection.cancel(this);
        if (m_drain) {
            pa_operation_cancel(m_drain);
            pa_operation_unref(m_drain);
            m_drain = nullptr;
        }
        if (m_stream) {
            pa_stream_set_write_callback(m_stream, nullptr, nullptr);
            if (pa_stream_get_state(m_stream) == PA_STREAM_CREATING) {
                // The server has not answered for it yet, and a stream can
                // only be closed once it has: closed then, so that a sound
                // replaced at once stays open on the server no longer.
                pa_stream_set_state_callback(m_stream, &PulseSound::onAbandonedState, nullptr);
            } else {
                pa_stream_set_state_callback(m_stream, nullptr, nullptr);
                // Disconnecting ends the sound at once on the server.
                if (pa_stream_get_state(m_stream) == PA_STREAM_READY)
                    pa_stream_disconnect(m_stream);
                pa_stream_unref(m_stream);
            }
            m_stream = nullptr;
        }
        m_samples.clear();
        if (m_playing) {
            m_playing = false;
            if (m_done)
                m_done(heard);
        }
    }

private:
    static void onWritable(pa_stream* stream, size_t, void* self)
    {
        auto* sound = static_cast<PulseSound*>(self);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        // All of it at the first request, far less than the server's buffer
        // holds; the server keeps its own copy.
        const QByteArray samples = std::exchange(sound->m_samples, QByteArray());
        if (pa_stream_write(stream, samples.constData(), size_t(samples.size()), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            qCWarning(lcSound) << "the sound server refused the sound:"
                               << pa_strerror(pa_context_errno(pa_stream_get_context(stream)));
            sound->finish(false);
            return;
        }
        // The drain starts playing what is buffered, and answers once the
        // last sample has been played.
        sound->m_drain = pa_stream_drain(stream, &PulseSound::onDrained, sound);
    }
    static void onDrained(pa_stream*, int success, void* self)
    {
        auto* sound = static_cast<PulseSound*>(self);
        if (sound->m_drain) {
            pa_operation_unref(sound->m_drain);
            sound->m_drain = nullptr;
        }
        sound->finish(success != 0);
    }
    // A stream given up while it was being made: it holds its own
    // reference until it has ended.
    static void onAbandonedState(pa_stream* stream, void*)
    {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) {
            pa_stream_disconnect(stream);
        } else if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
        }
    }
    static void onState(pa_stream* stream, void* self)
    {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            static_cast<PulseSound*>(self)->finish(false);
    }

    PulseConnection& m_connection;
    const QString m_file;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr;
    QByteArray m_samples; // until handed to the server
    std::function<void(bool)> m_done;
    std::atomic<bool> m_playing{false};
};

PulseConnection::PulseConnection()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    pa_threaded_mainloop_set_name(m_loop, "marlowick-sound");
    m_api = pa_threaded_mainloop_get_api(m_loop);
    m_kick = m_api->defer_new(m_api, &PulseConnection::onKick, this);
    m_api->defer_enable(m_kick, 0);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        qCWarning(lcSound) << "cannot start the sound thread";
        return;
    }
    m_running = true;
    // Connected on the loop's thread: the game's first sound does not wait
    // for the server's answer.
    Locker lock(*this);
    m_api->defer_enable(m_kick, 1);
}

PulseConnection::~PulseConnection()
{
    if (!m_loop)
        return;
    if (m_running)
        pa_threaded_mainloop_stop(m_loop);
    m_running = false;
    dropContext();
    if (m_kick)
        m_api->defer_free(m_kick);
    pa_threaded_mainloop_free(m_loop);
}

void PulseConnection::request(PulseSound* sound)
{
    m_waiting.push_back(sound);
    m_api->defer_enable(m_kick, 1);
}

void PulseConnection::cancel(PulseSound* sound)
{
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), sound), m_waiting.end());
}

void PulseConnection::onKick(pa_mainloop_api*, pa_defer_event*, void* self)
{
    static_cast<PulseConnection*>(self)->kick();
}

void PulseConnection::kick()
{
    m_api->defer_enable(m_kick, 0);
    const pa_context_state_t state = m_context ? pa_context_get_state(m_context) : PA_CONTEXT_UNCONNECTED;
    if (state == PA_CONTEXT_READY) {
        // Started in turn; each leaves the list as it starts or fails.
        while (!m_waiting.empty()) {
            PulseSound* sound = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
            sound->start(m_context);
        }
        return;
    }
    if (PA_CONTEXT_IS_GOOD(state))
        return; // connecting: the state callback kicks again
    const auto now = std::chrono::steady_clock::now();
    if (!m_attempted || now - m_lastAttempt >= kRetryInterval) {
        connect();
        return;
    }
    // No server: the game goes on silently, and each sound ends at once.
    while (!m_waiting.empty())
        m_waiting.front()->finish(false);
}

void PulseConnection::connect()
{
    dropContext();
    m_attempted = true;
    m_lastAttempt = std::chrono::steady_clock::now();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Marlowick");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, kAppId);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_VERSION, kAppVersion);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "marlowick");
    m_context = pa_context_new_with_proplist(m_api, "Marlowick", properties);
    pa_proplist_free(properties);
    if (!m_context) {
        m_api->defer_enable(m_kick, 1);
        return;
    }
    pa_context_set_state_callback(m_context, &PulseConnection::onContextState, this);
    // Never starts a server of its own: without one the game is silent.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        m_api->defer_enable(m_kick, 1);
}

void PulseConnection::onContextState(pa_context* context, void* self)
{
    auto* connection = static_cast<PulseConnection*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        connection->m_lostLogged = false;
        connection->m_api->defer_enable(connection->m_kick, 1);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        if (!connection->m_lostLogged)
            qCInfo(lcSound) << "no sound server:" << pa_strerror(pa_context_errno(context));
        connection->m_lostLogged = true;
        connection->m_api->defer_enable(connection->m_kick, 1);
    }
}

void PulseConnection::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

class PulseSoundPlayer : public SoundPlayer {
public:
    std::unique_ptr<SoundEffect> load(const QString& file) override
    {
        return std::make_unique<PulseSound>(m_connection, file);
    }

private:
    PulseConnection m_connection;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* marlowick_create_sound_player()
{
    return new PulseSoundPlayer;
}
