// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/WavInfo.h"

#include <QFile>
#include <QtEndian>

namespace {

struct WavLayout {
    QByteArray fmt; // the "fmt " chunk's first 16 bytes
    qint64 dataOffset = -1; // where the "data" chunk's bytes start
    // Optional rather than 0, so that an empty "data" chunk still counts as found.
    std::optional<quint32> dataSize;
};

// Walks the chunks up to the "data" chunk; each is an id, a little-endian
// size and its data, padded to an even length.
std::optional<WavLayout> readLayout(QFile& file)
{
    // "RIFF", a size and "WAVE"; the size in bytes 4 to 7 is not checked.
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    // Goes on until both chunks are found, so they may come in either order.
    while (!file.atEnd() && (layout.fmt.isEmpty() || !layout.dataSize)) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            layout.fmt = file.read(qMin<qint64>(size, 16));
            if (layout.fmt.size() < 16)
                return std::nullopt;
            // Skips what is left of the chunk and its padding: a size of 18 leaves 2 bytes to
            // skip, a size of 17 leaves 1 and a padding byte.
            if (!file.seek(file.pos() + (qint64(size) - layout.fmt.size()) + (size & 1)))
                break;
        } else {
            if (id == "data") {
                layout.dataSize = size;
                layout.dataOffset = file.pos();
            }
            // Chunks of other kinds are skipped here as well. The sum is made in 64 bits, as a
            // size near 4 GiB would wrap in 32. A failed seek only ends the walk; what was found
            // by then is judged below.
            if (!file.seek(file.pos() + qint64(size) + (size & 1)))
                break;
        }
    }
    if (layout.fmt.isEmpty() || !layout.dataSize)
        return std::nullopt;
    return layout;
}

} // namespace

std::optional<qint64> WavDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto layout = readLayout(file);
    if (!layout)
        return std::nullopt;
    const quint32 byteRate = qFromLittleEndian<quint32>(layout->fmt.constData() + 8);
    if (byteRate == 0)
        return std::nullopt;
    // 352800 bytes at 176400 a second give 2000 ms, rounded down when uneven. The size is the
    // header's claim, not compared with the file's length.
    return qint64(*layout->dataSize) * 1000 / byteRate;
}

std::optional<WavPcm> ReadWavPcm(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto layout = readLayout(file);
    if (!layout)
        return std::nullopt;
    const char* fmt = layout->fmt.constData();
    constexpr quint16 kPcm = 1;
    const quint16 format = qFromLittleEndian<quint16>(fmt);
    WavPcm pcm;
    pcm.channels = qFromLittleEndian<quint16>(fmt + 2);
    pcm.sampleRate = qFromLittleEndian<quint32>(fmt + 4);
    pcm.bitsPerSample = qFromLittleEndian<quint16>(fmt + 14);
    const bool knownBits =
        pcm.bitsPerSample == 8 || pcm.bitsPerSample == 16 || pcm.bitsPerSample == 24 || pcm.bitsPerSample == 32;
    // Besides refusing odd formats, these limits keep the frame size below a whole number of bytes
    // from 1 to 32, so the remainder never divides by zero.
    if (format != kPcm || !knownBits || pcm.channels == 0 || pcm.channels > 8 || pcm.sampleRate < 1000
        || pcm.sampleRate > 384000)
        return std::nullopt;
    // The walk may have moved past the samples, so go back to where they start.
    if (!file.seek(layout->dataOffset))
        return std::nullopt;
    // A data chunk that claims more than the file holds plays what is there.
    pcm.samples = file.read(qMin<qint64>(*layout->dataSize, file.size() - layout->dataOffset));
    const int frame = pcm.channels * pcm.bitsPerSample / 8;
    // Drops a partial frame at the end: 16-bit stereo has frames of 4 bytes, so 10 bytes are cut
    // to 8.
    pcm.samples.truncate(pcm.samples.size() - pcm.samples.size() % frame);
    return pcm;
}
