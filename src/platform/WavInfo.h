// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The playing time of a WAV file in milliseconds, read from its header: the
// byte rate of the "fmt " chunk and the size of the "data" chunk. Nothing for
// a file that is missing or not a readable WAV.
std::optional<qint64> WavDurationMs(const QString& path);

// A PCM WAV file's format and samples, as a sound server takes them.
struct WavPcm {
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0; // 8 (unsigned), 16, 24 or 32 (signed, little-endian)
    QByteArray samples; // whole frames only
};

// The samples of an uncompressed PCM WAV file; nothing for a file that is
// missing, damaged, compressed or of a format no server plays.
std::optional<WavPcm> ReadWavPcm(const QString& path);
