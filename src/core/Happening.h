// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>
#include <variant>

#include "core/Catalogue.h"

// What the rules did, with the figures a player wants to look back on. The
// game reports each one at the moment it happens, after the messages and
// sounds of that moment; the journal keeps them. Nobody listening costs
// nothing, and a listener only records: it never asks the player anything.
namespace Happened {

struct NewGame {
    double cash;
    qint32 debt;
};
// The debt has grown by a trip's interest.
struct Trip {
    Store from;
    Store to;
    qint32 interest;
    qint32 debt;
};
// A jump (the price is five times higher) or a special (five times lower).
struct PriceNews {
    int food;
    qint32 before;
    qint32 after;
};
struct TruckOffer {
    qint16 capacity;
    double price;
    bool bought;
};
struct FoundFood {
    int food;
    qint16 quantity;
};
struct Mugged {
    double taken;
};
struct BikeFine {
    double paid;
};
struct Purchase {
    int food;
    double quantity;
    qint32 price;
};
struct Sale {
    int food;
    double quantity;
    qint32 price;
    // The average price paid for the units held before the sale.
    double averagePaid;
};
struct Theft {
    enum class Outcome { GotAway, Fined, Arrested };
    int food;
    double quantity;
    Outcome outcome;
    // What a caught thief paid.
    double fine;
};
struct Loan {
    double amount;
    qint32 debt;
};
struct Payment {
    double amount;
    qint32 debt;
};
struct BankWarning {
    qint32 debt;
};
// The bank takes its money now: the payments follow.
struct BankDemand {
    qint32 debt;
};
struct Bankrupt {
    qint32 debt;
    double cash;
};
// A chase begins: the police with their number of cops, or the manager.
struct ChaseBegins {
    bool police;
    qint16 cops;
};
// What the player did in a chase: run, stand still, or fire a weapon.
struct ChaseMove {
    enum class Move { Run, Stay, Fight };
    Move move;
    int weapon;
};
// One announcement of a chase, in the chase's own words, with the damage it
// did and the health left after it.
struct Shot {
    QString text;
    int damage;
    qint16 health;
};
struct CopsLeft {
    qint16 cops;
};
struct Reward {
    qint32 amount;
};
struct LetOff {};
struct Treatment {
    double points;
    double cost;
    qint16 health;
};
struct WeaponBought {
    int weapon;
    qint32 price;
};
struct GameOver {
    qint32 score;
};
// The game could not be written to the disk: it is lost if the program ends.
struct NotKept {};
// A journal too long to keep whole lost its oldest entries.
struct JournalShortened {
    qint32 dropped;
};

} // namespace Happened

// One of the above. A struct around the variant, so that Qt's meta-type
// system carries it through a signal without looking for comparisons.
struct Happening {
    std::variant<Happened::NewGame, Happened::Trip, Happened::PriceNews, Happened::TruckOffer, Happened::FoundFood,
                 Happened::Mugged, Happened::BikeFine, Happened::Purchase, Happened::Sale, Happened::Theft,
                 Happened::Loan, Happened::Payment, Happened::BankWarning, Happened::BankDemand, Happened::Bankrupt,
                 Happened::ChaseBegins, Happened::ChaseMove, Happened::Shot, Happened::CopsLeft, Happened::Reward,
                 Happened::LetOff, Happened::Treatment, Happened::WeaponBought, Happened::GameOver, Happened::NotKept,
                 Happened::JournalShortened>
        what;
};
