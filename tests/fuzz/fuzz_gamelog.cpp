// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary bytes as a kept game's log: reading never crashes and never
// lets an impossible game through; a log goes on from the end of its last
// whole line, and what it reads there is what it read before; and the lines
// it reads, written again, read back to the same lines (what the writer
// writes, the reader reads).
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "save/GameLog.h"

namespace {

// The log as the game would write what was read.
QByteArray written(const GameLog::Reading& r)
{
    QByteArray log = GameLog::startLine(r.start, r.key, r.challenge);
    for (const GameLog::Line& line : r.lines) {
        switch (line.kind) {
        case GameLog::Line::Kind::Decision:
            log += GameLog::decisionLine(line.decision);
            break;
        case GameLog::Line::Kind::Done:
            log += GameLog::doneLine();
            break;
        case GameLog::Line::Kind::View:
            log += GameLog::viewLine(line.marketFood, line.truckFood);
            break;
        case GameLog::Line::Kind::Ended:
            log += GameLog::endLine(GameLog::End::Over);
            break;
        }
    }
    return log;
}

bool found(const GameLog::Reading& r)
{
    return r.found == GameLog::Reading::Found::Game || r.found == GameLog::Reading::Found::Ended;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const GameLog::Reading r = GameLog::read(bytes);
    if (r.found == GameLog::Reading::Found::Nothing)
        return bytes.isEmpty() ? 0 : (std::abort(), 0);
    if (r.found == GameLog::Reading::Found::Unreadable)
        return r.why.isEmpty() ? (std::abort(), 0) : 0;
    if (!r.start.impossibility().isEmpty())
        std::abort();
    if (r.wholeSize <= 0 || r.wholeSize > bytes.size() || bytes.at(r.wholeSize - 1) != '\n')
        std::abort();
    if (r.damage.isEmpty() != (r.wholeSize == bytes.size()))
        std::abort();

    // Cut back to its last whole line, the log reads as it did, undamaged.
    const GameLog::Reading whole = GameLog::read(bytes.left(r.wholeSize));
    if (whole.found != r.found || whole.lines.size() != r.lines.size() || !whole.damage.isEmpty())
        std::abort();

    // Written again, it reads back to the same lines, and writes the same.
    const QByteArray once = written(r);
    const GameLog::Reading again = GameLog::read(once);
    if (!found(again) || again.lines.size() != r.lines.size() || !again.damage.isEmpty() || again.key != r.key)
        std::abort();
    if (written(again) != once)
        std::abort();
    return 0;
}
