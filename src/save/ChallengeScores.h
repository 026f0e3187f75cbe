// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/Challenge.h"

// The best results of each challenge code played on this computer, apart
// from the game's high-score list (whose file and rules stay as they are).
// A small JSON file in the player's data folder; read with the same care as
// every file of the game's (a regular file, of bounded size), and replaced
// whole, so that a crash while writing leaves the list as it was.
class ChallengeScores {
public:
    struct Entry {
        QString name;
        qint32 score = 0;
        qint16 days = 0;
        QDateTime played;
        // The record that proves it, in the same folder.
        QString record;
    };
    // The best kept for a code, and the codes kept (the ones played last).
    static constexpr int kEntriesPerCode = 10;
    static constexpr int kCodesKept = 200;

    explicit ChallengeScores(QString file);

    // The code's best, the best first (ties: the earlier first).
    std::vector<Entry> best(const ChallengeCode& code) const;
    // Adds a result; its place among the code's best (from 0), or -1 when it
    // is not among them. False in `written` when the file could not be written.
    int add(const ChallengeCode& code, const Entry& entry, bool* written = nullptr);
    // Why the file was not read (empty: it was, or there is none yet).
    QString problem() const { return m_problem; }

private:
    struct Code {
        QString code;
        std::vector<Entry> entries;
    };
    std::vector<Code> read() const;

    QString m_file;
    mutable QString m_problem;
};
