// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

// The player's moves and decisions, as the game, its chases and whoever keeps
// a record of them know them.

// A move whose outcome the dice decide: a trip, a theft, or inside a trip
// the player's move in a chase.
struct GameMove {
    enum class Kind { Trip, Theft, Run, Stay, Fight };
    Kind kind = Kind::Trip;
    // The supermarket of a trip (its Store number), the food of a theft,
    // the weapon of a fight.
    int target = 0;
    // A theft's quantity, as typed (nothing when it was not a number).
    std::optional<double> quantity;
};

// A move in a chase: running, standing still (the manager only), or firing
// an owned weapon.
enum class ChaseMove { Run, Stay, Fight };

// Who gives chase.
enum class Chaser { Police, Manager };

// A decision of the player's inside a move, as a saved game of the first
// version keeps it: a move in a chase, or the answer to a question.
struct GameDecision {
    std::optional<GameMove> chase;
    bool yes = false;
};

// What the player decided, as a front end hands it to the game: every
// decision that changes the game, in the order taken, is all it takes to
// play a game again from where it stood.
struct Decision {
    // Undo takes back the latest purchase, sale, loan, payment, weapon or
    // treatment since the last trip or theft.
    enum class Kind { Trip, Buy, Sell, Steal, Borrow, Pay, Weapon, Doctor, Chase, Answer, LeaveBank, LeaveChase, Undo };
    Decision(Kind what = Kind::Trip, int on = 0, std::optional<double> given = std::nullopt)
        : kind(what)
        , target(on)
        , amount(given)
    {}
    static Decision answer(bool yes)
    {
        Decision d(Kind::Answer);
        d.yes = yes;
        return d;
    }

    Kind kind = Kind::Trip;
    // The supermarket of a trip (its Store number), the food of a trade or a
    // theft, the weapon bought or fired.
    int target = 0;
    // A quantity, an amount or a number of points as the player gave it
    // (nothing when it was not a number).
    std::optional<double> amount;
    ChaseMove chaseMove = ChaseMove::Run;
    bool yes = false;
};
