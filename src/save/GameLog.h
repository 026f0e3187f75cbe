// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "core/Moves.h"
#include "save/SavedGame.h"

// The game in progress as it is kept: a log. Its first line lays the game out
// as it stood when the log began (a saved game's document, and the key its
// draws come from); every line after it is one decision of the player's, as
// the game took it, or a mark: a move done, the window's selected rows, the
// game's end. Each line is one compact JSON object ending in a line feed:
//
//   {"log":"Marlowick game","version":1,"key":"9e3779b97f4a7c15","game":{ ...saved game... }}
//   {"trip":"Maxi"}
//   {"chase":"fight","weapon":3}
//   {"done":true}
//   {"buy":3,"quantity":12}
//   {"view":{"market":3,"truck":1}}
//   {"ended":"over"}
//
// The decisions: "trip" (a supermarket's name), "buy", "sell" and "steal"
// (a food's number, with "quantity", null when what was typed was no
// number), "borrow", "pay" (the amount), "weapon" (its number), "doctor"
// ("points"), "chase" ("run", "stay" or "fight" with "weapon"), "answer"
// ("yes" or "no"), "leaveBank" and "leaveChase" (true). The game under
// "game" may hold a move under way of a saved game of the first version,
// which is taken again under its own key before the log's key applies.
//
// Appending a line costs the same on the last day as on the first, and a line
// handed to the kernel survives a kill. A damaged tail (a line cut by a crash)
// loses only what follows it: everything before it still plays.
namespace GameLog {

// Reading stays bounded in time and memory; a busy 35-day game keeps a few
// hundred kilobytes.
inline constexpr qint64 kMaxLogSize = qint64(16) << 20;

// A challenge's game carries its record so far under "challenge".
QByteArray startLine(const SavedGame& game, std::optional<quint64> key, const QJsonObject& challenge = {});
QByteArray decisionLine(const Decision& decision);
// A decision as a JSON object (a line's, a record's step), and back: nothing,
// with the reason, when the object holds no decision or a bad one.
QJsonObject decisionObject(const Decision& decision);
std::optional<Decision> decisionOf(const QJsonObject& object, QString& why);
QByteArray doneLine();
QByteArray viewLine(int marketFood, int truckFood);
enum class End { Over, Abandoned };
QByteArray endLine(End end);

// One line after the first.
struct Line {
    enum class Kind { Decision, Done, View, Ended };
    Kind kind = Kind::Decision;
    Decision decision;
    int marketFood = 0;
    int truckFood = 0;
};

struct Reading {
    enum class Found { Nothing, Game, Ended, Unreadable };
    Found found = Found::Nothing;
    SavedGame start;
    std::optional<quint64> key;
    // The challenge's record so far, as the first line holds it (empty in a
    // normal game).
    QJsonObject challenge;
    std::vector<Line> lines;
    // The bytes up to the end of the last line read: a log goes on from
    // there, past whatever damage follows.
    qint64 wholeSize = 0;
    // Why it could not be read; what was left out of a damaged tail.
    QString why;
    QString damage;
};
// A log from its bytes.
Reading read(const QByteArray& bytes);

} // namespace GameLog
