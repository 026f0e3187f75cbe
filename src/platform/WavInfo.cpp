// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/WavInfo.h"

#include <QFile>
#include <QtEndian>

std::optional<qint64> WavDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;

    quint32 byteRate = 0;
    std::optional<quint32> dataSize;
    // Walk the chunks; each is an id, a little-endian size and its data,
    // padded to an even length.
    while (!file.atEnd() && (byteRate == 0 || !dataSize)) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = file.read(qMin<qint64>(size, 16));
            if (fmt.size() < 12)
                return std::nullopt;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (!file.seek(file.pos() + (qint64(size) - fmt.size()) + (size & 1)))
                break;
        } else {
            if (id == "data")
                dataSize = size;
            if (!file.seek(file.pos() + qint64(size) + (size & 1)))
                break;
        }
    }
    if (byteRate == 0 || !dataSize)
        return std::nullopt;
    return qint64(*dataSize) * 1000 / byteRate;
}
