// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary bytes as a challenge's record: reading and checking never
// crash or hang; a record read writes back to what reads the same; and a
// record accepted as proof plays, written again, to the same end, which is
// the end it claims (no record is accepted whose replay differs).
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "save/GameRecord.h"
#include "save/RecordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const GameRecord::Reading r = GameRecord::read(bytes);
    if (r.found == GameRecord::Reading::Found::Unreadable && r.why.isEmpty())
        std::abort();
    if (r.found == GameRecord::Reading::Found::Record) {
        const QByteArray once = GameRecord::write(r.record);
        const GameRecord::Reading again = GameRecord::read(once);
        if (again.found != GameRecord::Reading::Found::Record || GameRecord::write(again.record) != once)
            std::abort();
    }
    const RecordVerdict verdict = VerifyRecord(bytes);
    if (verdict.text.isEmpty())
        std::abort();
    if (verdict.verified()) {
        if (r.found != GameRecord::Reading::Found::Record || !r.record.end || verdict.end != *r.record.end)
            std::abort();
        const RecordVerdict again = VerifyRecord(GameRecord::write(r.record));
        if (!again.verified() || again.end != verdict.end)
            std::abort();
    }
    return 0;
}
