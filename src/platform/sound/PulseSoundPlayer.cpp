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
// answer tells when the sound has really ended.
//
// The game's thread never waits for the sound thread's work: reading a file
// and opening a stream take the sound thread a millisecond or more, with its
// main loop's lock held. A play or a stop is handed over through a small
// queue whose own lock the sound thread holds only to take the queue whole,
// and wakes the loop through an eventfd that the loop watches, so that
// playing costs the game a few microseconds whatever the sound thread does.
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <pthread.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>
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

// What the game asked of a sound, for the sound thread to carry out in the
// order asked: its play numbered `ticket`, or its stop (ticket 0). `cut` is
// the play of it that this request ended, still to be told it was not heard
// (0 when none was playing).
struct Request {
    PulseSound* sound = nullptr;
    quint64 ticket = 0;
    quint64 cut = 0;
};

// The connection and its thread. The game's thread hands requests over
// through request() alone; every other member is the loop's, used on its
// thread (its callbacks run with its lock taken) or, when a sound goes, by
// the game's thread with that lock held through Locker.
class PulseConnection {
public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Set before the first sound is made and never changed while one lives.
    bool started() const { return m_running; }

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

    // From the game's thread: queues the request and wakes the loop. Never
    // waits for the loop's work.
    void request(const Request& request);

    // On the loop's thread: the sound starts in turn as soon as connected.
    void wait(PulseSound* sound);
    void cancel(PulseSound* sound);
    // With the loop's lock held, as a sound goes: nothing of it is left
    // queued or waiting.
    void forget(PulseSound* sound);

private:
    static void onStart(pa_mainloop_api* api, void* self);
    static void onWake(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags, void* self);
    static void onKick(pa_mainloop_api* api, pa_defer_event* event, void* self);
    static void onContextState(pa_context* context, void* self);
    void takeRequests();
    void kick();
    void connect();
    void dropContext();

    pa_threaded_mainloop* m_loop = nullptr;
    bool m_running = false;
    pa_mainloop_api* m_api = nullptr;
    pa_defer_event* m_kick = nullptr;
    int m_wakeFd = -1;
    pa_io_event* m_wake = nullptr;
    pa_context* m_context = nullptr;
    std::chrono::steady_clock::time_point m_lastAttempt{};
    bool m_attempted = false;
    bool m_lostLogged = false;
    std::vector<PulseSound*> m_waiting;

    // The queue the game's thread adds to. Its lock is held only to add one
    // request or to trade the queue for an empty one, never across other work.
    std::mutex m_requestsLock;
    std::vector<Request> m_requests;
    // The loop's side of the trade: the requests being carried out, then
    // kept empty with its room, so that the game's side rarely allocates.
    std::vector<Request> m_taken;
};

class PulseSound : public SoundEffect {
public:
    PulseSound(PulseConnection& connection, const QString& file)
        : m_connection(connection)
        , m_file(file)
    {}
    ~PulseSound() override
    {
        // The one call that waits for the sound thread, as the game lets its
        // sounds go: once the loop is out of its callbacks, this sound is
        // taken out of everything it holds. Going, it is told nothing more.
        PulseConnection::Locker lock(m_connection);
        m_connection.forget(this);
        endStream();
    }

    void play() override
    {
        if (!m_connection.started())
            return;
        const quint64 ticket = ++m_lastTicket;
        const quint64 cut = m_playing.exchange(ticket);
        m_connection.request({this, ticket, cut});
    }
    void stop() override
    {
        // A sound that ended by itself was let go by the sound thread then:
        // nothing to hand over.
        const quint64 cut = m_playing.exchange(0);
        if (cut != 0)
            m_connection.request({this, 0, cut});
    }
    bool isLoading() const override { return false; }
    bool isPlaying() const override { return m_playing.load() != 0; }
    void whenFinished(std::function<void(bool heard)> done) override
    {
        std::function<void(bool)> previous;
        {
            // Waits only while the sound thread is calling the handler
            // before, which is then never called again.
            const std::lock_guard<std::mutex> lock(m_doneLock);
            previous = std::exchange(m_done, std::move(done));
        }
    }

    // On the loop's thread: carries out one of the game's requests.
    void take(const Request& request)
    {
        endStream();
        if (request.cut != 0)
            report(false);
        // A play that the game has stopped or replaced since is never
        // started: the request that did so follows in the queue.
        if (request.ticket != 0 && m_playing.load() == request.ticket) {
            m_streamTicket = request.ticket;
            m_connection.wait(this);
        }
    }

    // On the loop's thread: reads the file and opens its stream. The file is
    // read at each play rather than kept, which keeps the game's memory
    // small; it is short and in the file cache.
    void start(pa_context* context)
    {
        if (m_playing.load() != m_streamTicket) {
            // Stopped or replaced while it waited for the connection.
            m_streamTicket = 0;
            return;
        }
        const auto pcm = ReadWavPcm(m_file);
        if (!pcm || pcm->samples.isEmpty()) {
            qCWarning(lcSound) << "cannot play" << m_file;
            ended(false);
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
            ended(false);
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
            ended(false);
        }
    }

    // On the loop's thread: the play it started has ended by itself, played
    // to its end or not. The game is told, unless it stopped or replaced
    // that play meanwhile: then the request that did so tells it.
    void ended(bool heard)
    {
        quint64 ticket = m_streamTicket;
        endStream();
        if (ticket != 0 && m_playing.compare_exchange_strong(ticket, 0))
            report(heard);
    }

private:
    // With the loop's lock held: ends whatever stream this sound has, and
    // its place in the queue for the connection.
    void endStream()
    {
        m_connection.cancel(this);
        m_streamTicket = 0;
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
    }

    // On the loop's thread: tells the game how a play of this sound ended.
    void report(bool heard)
    {
        const std::lock_guard<std::mutex> lock(m_doneLock);
        if (m_done)
            m_done(heard);
    }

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
            sound->ended(false);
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
        sound->ended(success != 0);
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
            static_cast<PulseSound*>(self)->ended(false);
    }

    PulseConnection& m_connection;
    const QString m_file;

    // The game's thread's alone.
    quint64 m_lastTicket = 0;
    // The ticket of the play the game still means to hear to its end, 0
    // when none: set by the game's thread, and handed back to 0 by
    // whichever side ends that play first (a stop, a new play, or the sound
    // thread as the sound ends), which alone tells the game how it ended.
    std::atomic<quint64> m_playing{0};
    // Held while the handler is called or changed, so that one replaced is
    // never called after.
    std::mutex m_doneLock;
    std::function<void(bool)> m_done;

    // The loop's, used with its lock held: the play that the stream or the
    // wait for the connection is for, and the stream's state.
    quint64 m_streamTicket = 0;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr;
    QByteArray m_samples; // until handed to the server
};

PulseConnection::PulseConnection()
{
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        qCWarning(lcSound) << "cannot make the sound thread's wake-up:" << qt_error_string();
        return;
    }
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    pa_threaded_mainloop_set_name(m_loop, "marlowick-sound");
    m_api = pa_threaded_mainloop_get_api(m_loop);
    // The loop's events are made before its thread runs, which owns them
    // from then on. The kick connects as soon as the loop runs: the game's
    // first sound does not wait for the server's answer.
    pa_mainloop_api_once(m_api, &PulseConnection::onStart, this);
    m_wake = m_api->io_new(m_api, m_wakeFd, PA_IO_EVENT_INPUT, &PulseConnection::onWake, this);
    m_kick = m_api->defer_new(m_api, &PulseConnection::onKick, this);
    m_requests.reserve(16);
    m_taken.reserve(16);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        qCWarning(lcSound) << "cannot start the sound thread";
        return;
    }
    m_running = true;
}

PulseConnection::~PulseConnection()
{
    if (m_loop) {
        if (m_running)
            pa_threaded_mainloop_stop(m_loop);
        m_running = false;
        dropContext();
        if (m_kick)
            m_api->defer_free(m_kick);
        if (m_wake)
            m_api->io_free(m_wake);
        pa_threaded_mainloop_free(m_loop);
    }
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void PulseConnection::onStart(pa_mainloop_api*, void*)
{
#ifdef SCHED_BATCH
    // The sound thread's work (reading a file, opening a stream) gives way
    // to the game's thread: the kernel disfavours a batch thread as it
    // wakes, so the game's thread that woke it keeps its core, and the sound
    // thread runs on a free core or once the game's thread has had its turn.
    // Without this, on two busy cores a play often handed its core over and
    // then waited milliseconds behind whatever else was running.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

void PulseConnection::request(const Request& request)
{
    bool wake = false;
    {
        const std::lock_guard<std::mutex> lock(m_requestsLock);
        wake = m_requests.empty();
        m_requests.push_back(request);
    }
    // One wake-up for all that is queued until the loop takes the queue.
    // The counter cannot fill up: the loop empties it at each wake-up.
    if (wake)
        eventfd_write(m_wakeFd, 1);
}

void PulseConnection::wait(PulseSound* sound)
{
    m_waiting.push_back(sound);
}

void PulseConnection::cancel(PulseSound* sound)
{
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), sound), m_waiting.end());
}

void PulseConnection::forget(PulseSound* sound)
{
    cancel(sound);
    const std::lock_guard<std::mutex> lock(m_requestsLock);
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [sound](const Request& request) { return request.sound == sound; }),
                     m_requests.end());
}

void PulseConnection::onWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self)
{
    // Emptied before the queue is taken: a request queued after the take
    // finds the queue empty and wakes the loop again.
    eventfd_t count = 0;
    eventfd_read(fd, &count);
    static_cast<PulseConnection*>(self)->takeRequests();
}

void PulseConnection::takeRequests()
{
    {
        const std::lock_guard<std::mutex> lock(m_requestsLock);
        m_requests.swap(m_taken);
    }
    for (const Request& request : m_taken)
        request.sound->take(request);
    m_taken.clear();
    kick();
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
        m_waiting.front()->ended(false);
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
