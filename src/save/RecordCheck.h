// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QString>

#include "core/Challenge.h"

// Whether a challenge's record proves its score: its decisions are played
// through the rules alone, on a game nobody watches, from the challenge's
// first day; every decision must be taken, come to the figures the record
// gives after it, and the game must end where and with the score the record
// says. Nothing is shown, sounded or written.
struct RecordVerdict {
    enum class Outcome {
        Verified,
        // A step the rules do not take (or one after the game's end).
        Refused,
        // A step whose figures, or the end, differ from the rules'.
        Differs,
        // The decisions stop before the game ends.
        Unfinished,
        OtherRules,
        Unreadable,
    };
    Outcome outcome = Outcome::Unreadable;
    // The step concerned, counted from 1 (0: none).
    std::size_t step = 0;
    // What was found, in the player's language, in one or two sentences.
    QString text;
    // The record as read (its code, name and claimed end).
    ChallengeRecord record;
    // What the rules came to.
    ChallengeRecord::End end;

    bool verified() const { return outcome == Outcome::Verified; }
};

RecordVerdict VerifyRecord(const QByteArray& bytes);
// A record's file: a regular file, read up to the largest a record can be.
RecordVerdict VerifyRecordFile(const QString& path);
RecordVerdict VerifyRecord(const ChallengeRecord& record);

// What `--verify FILE` does in either program: checks the record, prints
// what it found (on standard output when it proves its score, on standard
// error when not) and gives the exit code.
int VerifyRecordCommand(const QString& path);

// What a program that checks a record exits with: 0 when it proves its
// score, 1 when it does not, 2 when it could not be read or checked here.
int ExitCodeOf(const RecordVerdict& verdict);

// A decision in a few words, in the player's language ("buy 12 Apricots").
QString DescribeDecision(const Decision& decision);
