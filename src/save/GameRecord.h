// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "core/Challenge.h"

// A challenge's record as a file a player shares: lines of compact JSON, the
// first naming the challenge, one line per decision with how the game stood
// after it, and the end:
//
//   {"code":"7KQM-4XPD","name":"Robyn","record":"Marlowick challenge","rules":1}
//   {"cash":1000,"check":"5c1f0a9e","day":2,"debt":3450,"trip":"Maxi"}
//   {"buy":3,"cash":88,"check":"0b7d44e1","day":2,"debt":3450,"quantity":12}
//   {"days":35,"end":true,"score":1234567}
//
// (JSON's writer puts the names in alphabetical order.)
//
// The decisions are written as the kept game's log writes them. The figures
// after each decision, and the check of everything else, are what the rules
// came to: a record whose decisions or figures were edited no longer plays
// through to what it says.
namespace GameRecord {

// Bounds on what is read: a busy game's record is a few hundred kilobytes.
inline constexpr qint64 kMaxRecordSize = qint64(8) << 20;
inline constexpr int kMaxNameLength = 64;

QByteArray write(const ChallengeRecord& record);

struct Reading {
    enum class Found { Record, OtherRules, Unreadable };
    Found found = Found::Unreadable;
    ChallengeRecord record;
    // Why it cannot be read, with the line (from 1) where that was found.
    QString why;
    int line = 0;
};
Reading read(const QByteArray& bytes);

// The record inside a kept game's log, as far as the game has gone.
QJsonObject toObject(const ChallengeRecord& record);
std::optional<ChallengeRecord> fromObject(const QJsonObject& object, QString& why);

// A file name for the record: the code and when it ended,
// "7KQM-4XPD 2026-12-18 062000.marlowick-record".
QString fileName(const ChallengeRecord& record, const QDateTime& when);

// Writes the record into `folder` (made when missing) under fileName(), never
// over a file already there; the path written, or an empty text and the
// reason in `problem`.
QString save(const ChallengeRecord& record, const QString& folder, const QDateTime& when, QString& problem);

} // namespace GameRecord
