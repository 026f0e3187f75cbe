// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Journal.h"

// The game in progress as it is kept between runs: one JSON document, written
// whole through QSaveFile and read back with every figure checked, so that a
// damaged or hand-made file can never start an impossible game. Each concern
// has a file of its own: the document (SavedGameJson.cpp, with the strict
// reader in JsonReader.h), the journal's entries (JournalCodec), what makes a
// game impossible (SavedGameChecks.cpp), and the file itself (SavedGameFile.cpp).
//
// Version 1, every key always written and, but for "journal", required
// (foods and weapons in catalogue order, supermarkets by name: "Coles",
// "Maxi", "Safeway", "IGA", "Franklins", "BI-LO"):
//
//   {
//     "format": "Marlowick saved game", "version": 1,
//     "player": "Jane",                the name the game was played under
//     "day": 12, "cash": 45300.5, "debit": 3450, "health": 100, "finalScore": 0,
//     "capacity": 200, "freeSpace": 180, "itemsHeld": 20,
//     "stealCount": 0, "hasStolen": false, "hasSold": true, "hasFought": false,
//     "foods": [ { "name": "Apricots", "price": 140, "qty": 20, "cost": 123.5 }, ... 17 ],
//     "weapons": [ "Magnum" ],         the weapons owned
//     "priceHistory": [ [ 140, 39, ... 17 ], ... 35 ],   null for a day or price never drawn
//     "window": { "place": "Maxi", "storeHere": "Maxi", "finishing": false, "over": false,
//                 "newGameOffered": false, "marketFood": 3, "truckFood": 1 },
//     "move": null,
//     "journal": [ { "day": 1, "kind": "newGame", "cash": 1000, "debt": 3000 },
//                  { "day": 2, "kind": "trip", "from": "Coles", "to": "Maxi", "interest": 450, "debt": 3450 },
//                  ... ]
//   }
//
// "window" is what the main window shows beside the figures: the supermarket
// the place label names and the one whose button is disabled, the FINISH
// captions, the end of the game, the New Game command, and the food of the
// selected row of each list (0 for none).
//
// "move" is the move under way when the game was kept, or null. The figures
// are then those from just before it; the move is taken again with the same
// draws, and the player's decisions in it so far are given again:
//
//   "move": { "kind": "trip", "to": "Safeway", "key": "9e3779b97f4a7c15",
//             "then": [ { "chase": "run" }, { "chase": "fight", "weapon": 3 }, { "answer": "yes" } ] }
//   "move": { "kind": "theft", "food": 5, "quantity": 12, "key": "...", "then": [] }
//
// "key" (16 hexadecimal digits) seeds every draw of the move (see
// Services::SeedDrawsFrom); "quantity" is null when what was typed was not a
// number. The order of a move's draws is part of the format: a game that
// draws in another order must raise the version, or a move kept by the old
// game would be taken again with other outcomes.
//
// "journal" is the game's journal, oldest first: each entry the day it
// happened on (1 to the game's day) and its kind with its figures, never
// words, so that it is worded in the player's language when it is shown.
// With a move under way it is the journal as it stood when the move began,
// since the move reports what happens in it again as it is taken again. A
// file without the key (kept before the journal was) has an empty journal,
// and a program that knows no journal reads a file with one as the same
// game without it: the version stays 1. The kinds and their figures
// (foods and weapons numbered from 1 in catalogue order, supermarkets by
// name, "quantity" a number of items that may have a fraction):
//
//   "newGame"       "cash", "debt"
//   "trip"          "from", "to", "interest", "debt" (the debt after the interest)
//   "priceNews"     "food", "before", "after" (the price before and after a jump or a special)
//   "truckOffer"    "capacity", "price", "bought" (true or false)
//   "foundFood"     "food", "quantity"
//   "mugged"        "taken"
//   "bikeFine"      "paid"
//   "purchase"      "food", "quantity", "price" (of one item)
//   "sale"          "food", "quantity", "price", "averagePaid" (for the items held before the sale)
//   "theft"         "food", "quantity", "outcome" ("gotAway", "fined" or "arrested"), "fine"
//   "loan"          "amount", "debt" (the debt after it)
//   "payment"       "amount", "debt"
//   "bankWarning"   "debt"
//   "bankDemand"    "debt"
//   "bankrupt"      "debt", "cash"
//   "chaseBegins"   "police" (true; false for the manager), "cops"
//   "chaseMove"     "move" ("run", "stay" or "fight"), "weapon" (0 unless fired)
//   "shot"          "text" (the chase's announcement in English, as the game made it),
//                   "damage", "health" (left after it)
//   "copsLeft"      "cops"
//   "reward"        "amount"
//   "letOff"        no figures
//   "treatment"     "points", "cost", "health"
//   "weaponBought"  "weapon", "price"
//   "gameOver"      "score"
struct SavedGame {
    static constexpr int kVersion = 1;
    // Limits that keep reading a file bounded in time and memory; a real
    // save is a few kilobytes.
    static constexpr qint64 kMaxFileSize = 1 << 20;
    static constexpr int kMaxDecisions = 10000;
    // Far more than a game of 35 days reports.
    static constexpr int kMaxJournalEntries = 100000;

    // ---- the figures, as GameState holds them ----
    QString playerName;
    qint16 day = 0;
    double cash = 0;
    qint32 debit = 0;
    double finalScore = 0;
    qint16 health = 0;
    qint16 capacity = 0;
    qint16 freeSpace = 0;
    qint16 itemsHeld = 0;
    quint8 stealCount = 0;
    bool hasStolen = false;
    bool hasSold = false;
    bool hasFought = false;
    OneBased<qint32, kFoodCount> foodPrices;
    OneBased<qint16, kFoodCount> foodQty;
    OneBased<double, kFoodCount> foodCost;
    OneBased<bool, kWeaponCount> weaponOwned;
    OneBased<OneBased<std::optional<qint32>, kFoodCount>, kLastDay> priceHistory;

    // ---- the main window ----
    Game::Scene scene;
    int marketFood = 0;
    int truckFood = 0;

    // ---- the move under way ----
    // A decision of the player's inside the move: a move in a chase, or the
    // answer to a question.
    using Decision = GameDecision;
    struct MoveUnderWay {
        Game::Move move;
        quint64 key = 0;
        QVector<Decision> then;
    };
    std::optional<MoveUnderWay> move;

    // ---- the journal (as the move began, with a move under way) ----
    std::vector<Journal::Entry> journal;

    // The game's figures, from the state and the day (the names, the sound
    // paths and the high-score list are the program's, not the game's).
    static SavedGame of(const GameState& state, qint16 day, const Game::Scene& scene);
    // Puts the figures back into the state; the caller sets the day.
    void applyTo(GameState& state) const;

    // What makes the game impossible (a day past the last, a truck whose
    // counts do not add up, money that is not a number...); empty when none.
    QString impossibility() const;

    // The document, compact.
    QByteArray toJson() const;
    QJsonObject toObject() const;
    // A game from a document; nothing, with the reason in `why`, when the
    // document is not a saved game of this version or the game is impossible.
    static std::optional<SavedGame> fromJson(const QByteArray& json, QString* why = nullptr);
    static std::optional<SavedGame> fromObject(const QJsonObject& document, QString* why = nullptr);

    // Reads the file at `path` without following a link and without ever
    // blocking: anything but a regular file of at most kMaxFileSize bytes
    // holding a possible game is Unreadable.
    static struct SavedGameReading readFile(const QString& path);
    // Moves whatever is at `path` aside under a name of its own beside it
    // (SavedGame.json.unreadable, then -2, -3...); returns that name, or
    // nothing when it could not be moved.
    static std::optional<QString> setAside(const QString& path);

    bool operator==(const SavedGame& other) const;
    bool operator!=(const SavedGame& other) const { return !(*this == other); }
};

// What the file left by the last run holds.
struct SavedGameReading {
    enum class Found { Nothing, Game, Unreadable };
    Found found = Found::Nothing;
    std::optional<SavedGame> game;
    // Why it could not be read.
    QString why;
};
