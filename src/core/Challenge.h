// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "core/Moves.h"

// The version of the rules a challenge is played under. Whatever changes
// what a decision comes to (a figure, a draw, the order of the draws) makes
// a new version: a record of another version does not prove a score here.
inline constexpr int kRulesVersion = 1;

// A challenge: one market for everyone who plays its code. The code is
// short, read aloud and typed without doubt: seven characters of an alphabet
// with no look-alikes (no 0, O, 1 or I) and an eighth that checks them, so
// that one mistyped character, or two swapped, is caught. It is shown in two
// halves, "7KQM-4XPD"; lower case, spaces and dashes are accepted.
class ChallengeCode {
public:
    // Why a text is no code.
    enum class Problem { Length, Character, Check };
    static std::optional<ChallengeCode> parse(const QString& text, Problem* problem = nullptr);
    // What is wrong with a text, in the player's language.
    static QString explain(Problem problem);

    // The day's code, the same everywhere on one calendar day (UTC).
    static ChallengeCode ofDay(const QDate& utcDay);
    static ChallengeCode today();
    // A code nobody has played yet, from a random number.
    static ChallengeCode fromNumber(quint64 number);

    // "7KQM-4XPD".
    QString text() const;
    // The key every draw of the challenge's game comes from.
    quint64 key() const;
    bool operator==(const ChallengeCode& other) const { return m_number == other.m_number; }
    bool operator!=(const ChallengeCode& other) const { return !(*this == other); }

private:
    explicit ChallengeCode(quint64 number)
        : m_number(number)
    {}
    // The 35 bits the seven characters hold.
    quint64 m_number = 0;
};

// How the game stood after a decision, as a record keeps it: the figures a
// reader can see, and a check of everything else the rules keep.
struct StepResult {
    qint16 day = 0;
    double cash = 0;
    qint32 debt = 0;
    quint32 check = 0;
    bool operator==(const StepResult& o) const
    {
        return day == o.day && cash == o.cash && debt == o.debt && check == o.check;
    }
    bool operator!=(const StepResult& o) const { return !(*this == o); }
};

// A challenge game as it was played: its code, the rules' version, the
// player's name, and each decision with how the game stood after it. Played
// again through the rules, the decisions must come to the same results and
// the same end: a record proves its score.
struct ChallengeRecord {
    struct Step {
        Decision decision;
        // Known once the game has moved on to the next decision, or ended.
        std::optional<StepResult> after;
    };
    struct End {
        // The score a high-score list would take: the cash on the last day,
        // 0 for a game ended early.
        qint32 score = 0;
        qint16 days = 0;
        bool operator==(const End& o) const { return score == o.score && days == o.days; }
        bool operator!=(const End& o) const { return !(*this == o); }
    };

    ChallengeCode code = ChallengeCode::fromNumber(0);
    int rules = kRulesVersion;
    QString name;
    std::vector<Step> steps;
    std::optional<End> end;

    // A record stays small enough to share and to play through at once: a
    // game that takes more decisions than this is no longer recorded.
    static constexpr std::size_t kMostSteps = 20000;
    bool full() const { return steps.size() >= kMostSteps; }

    // "Marlowick challenge 7KQM-4XPD · 1,234,567 · 35 days", to copy.
    QString resultLine() const;
};
