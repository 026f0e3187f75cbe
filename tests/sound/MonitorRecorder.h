// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Listens as a player would: records the private sound server's null sink
// through its monitor with parec, and places every recorded sample on the
// same monotonic clock as QElapsedTimer, so that what the game did (a call,
// a return) can be set beside what was heard.
class MonitorRecorder {
public:
    static constexpr int kRate = 48000; // mono, signed 16-bit

    MonitorRecorder() = default;
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Starts parec on the server's "marlowick_null.monitor" and waits for
    // its first samples; false when it cannot.
    bool start(const QString& server);
    // Stops recording; what was heard stays for the questions below.
    void stop();

    // Now, in nanoseconds of the monotonic clock.
    static qint64 now();

    // A stretch of sound: first and last sample above the threshold, as
    // times on the monotonic clock.
    struct Heard {
        qint64 startNs = 0;
        qint64 endNs = 0;
        double lengthMs() const { return double(endNs - startNs) / 1e6; }
    };
    // What was heard from fromNs to toNs (toNs 0: to the end), or nothing.
    std::optional<Heard> heard(qint64 fromNs, qint64 toNs, int threshold) const;

private:
    void read();
    qint64 originNear(qint64 fromNs, qint64 toNs) const;

    static constexpr qint64 kNeighbourhoodNs = 500'000'000;
    struct Read {
        qint64 atNs;
        qint64 frames; // recorded in all once this read had arrived
    };

    int m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    std::atomic<bool> m_ended{false};
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<Read> m_reads;
};

// The first and last sample of a WAV file above the threshold (for its
// 16-bit samples), in milliseconds from its start: what a listener hears of
// it, fades and silent edges aside.
std::optional<double> AudibleLengthMs(const QString& wavFile, int threshold);
