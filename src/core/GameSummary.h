// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QtGlobal>
#include <optional>

#include "core/GameState.h"

class Journal;

// One sale looked back on: what the units sold had cost on average (stolen
// and found units count at nothing) and what they fetched.
struct TradeResult {
    int food = 0;
    double quantity = 0;
    double boughtAt = 0;
    qint32 soldAt = 0;
    // What the sale made over what its units had cost; a loss is below 0.
    double gain = 0;
};

// How a game went, as a player looks back on it once it is over: the money,
// the best and the worst sale, the days and the chases.
struct GameSummary {
    double cash = 0;
    qint32 debt = 0;
    // What the player is worth: the cash less the debt. The score is the
    // cash alone; an unpaid debt is not taken from it.
    double worth = 0;
    qint16 days = 0;
    int sales = 0;
    // The sale that made the most, and the one that made the least: the
    // worst is there once two sales can be told apart.
    std::optional<TradeResult> best;
    std::optional<TradeResult> worst;
    // The chases met; those won (the manager or the last cop shot down) and
    // those escaped (run away from, or let off). Those lost killed the player.
    int chases = 0;
    int chasesWon = 0;
    int chasesEscaped = 0;
};

// The summary of the game the journal holds, with the figures the state and
// the day hold now.
GameSummary SummariseGame(const Journal& journal, const GameState& state, qint16 day);
