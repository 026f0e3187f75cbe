// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "MonitorRecorder.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/WavInfo.h"

// Records a sound server's output through a parec child process and tells when sound was heard, in
// nanoseconds of the steady clock. start() spawns parec on a pipe, and a reader thread stores the
// samples with the arrival time of each read. heard() derives from those times when the recording
// began, then scans the samples between two moments. One mutex guards samples and reads, which
// stop() leaves in place. AudibleLengthMs() makes the same threshold scan over a WAV file.
extern char** environ;

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

qint64 MonitorRecorder::now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool MonitorRecorder::start(const QString& server)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // Named variables, because argv only points into their bytes and they must live until the
    // spawn.
    const QByteArray serverArg = "--server=" + server.toLocal8Bit();
    const QByteArray rateArg = "--rate=" + QByteArray::number(kRate);
    // Small fragments: each read arrives soon after its samples were played,
    // which is what places them on the clock.
    const char* const argv[] = {"parec",
                                serverArg.constData(),
                                "--device=marlowick_null.monitor",
                                "--raw",
                                "--format=s16le",
                                rateArg.constData(),
                                "--channels=1",
                                "--latency-msec=2",
                                "--process-time-msec=1",
                                "--client-name=marlowick-listener",
                                nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "parec", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the reader would never see the end of the
    // pipe after parec exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    m_pid = pid;
    m_fd = pipeFds[0];
    m_reader = std::thread([this] { read(); });
    // Ready once a second's worth of reads has set the clock well.
    const qint64 deadline = now() + 5'000'000'000;
    while (now() < deadline) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // 12000 samples, a quarter of a second of sound.
            if (m_samples.size() > size_t(kRate / 4))
                return true;
        }
        if (m_ended)
            break;
        usleep(10000);
    }
    stop();
    return false;
}

// The order matters: once parec is dead its end of the pipe closes, so the reader's blocking read
// returns and the join can finish; only then is the descriptor closed, as the thread still uses
// it. A second call finds nothing left to do.
void MonitorRecorder::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    if (m_reader.joinable())
        m_reader.join();
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

void MonitorRecorder::read()
{
    std::vector<qint16> buffer(1024);
    qsizetype odd = 0;
    char* bytes = reinterpret_cast<char*>(buffer.data());
    for (;;) {
        const ssize_t got = ::read(m_fd, bytes + odd, buffer.size() * 2 - size_t(odd));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            m_ended = true;
            return;
        }
        // Taken before the lock, so that waiting for heard() to finish doesn't make the samples
        // look later than they were.
        const qint64 at = now();
        const qsizetype total = odd + got;
        const size_t frames = size_t(total / 2);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_samples.insert(m_samples.end(), buffer.begin(), buffer.begin() + qsizetype(frames));
        m_reads.push_back({at, qint64(m_samples.size())});
        // A read may split a sample: 5 bytes give 2 samples, and the fifth byte moves to the front
        // for the next read to complete.
        odd = total % 2;
        if (odd)
            bytes[0] = bytes[total - 1];
    }
}

qint64 MonitorRecorder::originNear(qint64 fromNs, qint64 toNs) const
{
    // Each read returns samples no earlier than they were played, so the last
    // sample of a read was played by the time it arrived, and the first
    // sample of the recording by that much earlier: the tightest of these
    // bounds places the samples. Only reads near the question count, since
    // how far the server plays ahead of the clock changes as streams come
    // and go.
    std::optional<qint64> origin;
    for (const Read& read : m_reads) {
        if (read.atNs < fromNs - kNeighbourhoodNs || (toNs && read.atNs > toNs + kNeighbourhoodNs))
            continue;
        // 48000 frames by 2.000 s put the start at 1.000 s; 48480 frames by 2.005 s put it at
        // 0.995 s, and the earlier one wins.
        const qint64 bound = read.atNs - read.frames * 1'000'000'000 / kRate;
        if (!origin || bound < *origin)
            origin = bound;
    }
    // With no read near the question, the first read decides. The caller holds the mutex and has
    // checked that there is one.
    return origin ? *origin : m_reads.front().atNs - m_reads.front().frames * 1'000'000'000 / kRate;
}

std::optional<MonitorRecorder::Heard> MonitorRecorder::heard(qint64 fromNs, qint64 toNs, int threshold) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_reads.empty())
        return std::nullopt;
    const qint64 origin = originNear(fromNs, toNs);
    const auto frameAt = [origin](qint64 ns) { return (ns - origin) * kRate / 1'000'000'000; };
    const auto timeOf = [origin](qint64 frame) { return origin + frame * 1'000'000'000 / kRate; };
    const qint64 count = qint64(m_samples.size());
    // Clamped, so a question reaching outside the recording covers just the part that exists.
    const qint64 from = std::clamp<qint64>(frameAt(fromNs), 0, count);
    const qint64 to = toNs == 0 ? count : std::clamp<qint64>(frameAt(toNs), 0, count);
    std::optional<qint64> first, last;
    for (qint64 i = from; i < to; ++i) {
        if (std::abs(int(m_samples[size_t(i)])) > threshold) {
            if (!first)
                first = i;
            last = i;
        }
    }
    if (!first)
        return std::nullopt;
    // The end is that of the last loud sample, hence the + 1; quiet stretches between the first
    // and last count as heard.
    return Heard{timeOf(*first), timeOf(*last + 1)};
}

std::optional<double> AudibleLengthMs(const QString& wavFile, int threshold)
{
    const auto pcm = ReadWavPcm(wavFile);
    if (!pcm || pcm->bitsPerSample != 16 || pcm->channels != 1)
        return std::nullopt;
    const auto* samples = reinterpret_cast<const qint16*>(pcm->samples.constData());
    const qsizetype count = pcm->samples.size() / 2;
    std::optional<qsizetype> first, last;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) > threshold) {
            if (!first)
                first = i;
            last = i;
        }
    }
    if (!first)
        return std::nullopt;
    // At 22050 Hz, first 2205 and last 4409 make 2205 samples, or 100 ms.
    return double(*last + 1 - *first) * 1000.0 / pcm->sampleRate;
}
