// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/SavedGame.h"

#include <algorithm>

#include "save/JournalCodec.h"

namespace {

// An absent quantity equals only another absent one, and a quantity that is NaN equals nothing.
bool sameMove(const Game::Move& a, const Game::Move& b)
{
    return a.kind == b.kind && a.target == b.target && a.quantity == b.quantity;
}

} // namespace

// The selected rows, the move under way and the journal are not set here: they keep their defaults
// (0, none, empty) until the caller fills them in.
SavedGame SavedGame::of(const GameState& state, qint16 day, const Game::Scene& scene)
{
    SavedGame g;
    g.playerName = state.PlayerName;
    g.day = day;
    g.cash = state.Cash;
    g.debit = state.Debit;
    g.finalScore = state.FinalScore;
    g.health = state.Health;
    g.capacity = state.Capacity;
    g.freeSpace = state.FreeSpace;
    g.itemsHeld = state.ItemsHeld;
    g.stealCount = state.StealCount;
    g.hasStolen = state.HasStolen;
    g.hasSold = state.HasSold;
    g.hasFought = state.HasFought;
    g.foodPrices = state.FoodPrices;
    g.foodQty = state.FoodQty;
    g.foodCost = state.FoodCost;
    g.weaponOwned = state.WeaponOwned;
    g.priceHistory = state.PriceHistory;
    g.scene = scene;
    return g;
}

// Mirrors of(), except for the name, the day and the scene, which stay with the caller. A figure
// added to the game has to be added in both, and in operator==, or it is lost or its change goes
// unnoticed. impossibility() also uses this, to fill a state of its own.
void SavedGame::applyTo(GameState& state) const
{
    state.Cash = cash;
    state.Debit = debit;
    state.FinalScore = finalScore;
    state.Health = health;
    state.Capacity = capacity;
    state.FreeSpace = freeSpace;
    state.ItemsHeld = itemsHeld;
    state.StealCount = stealCount;
    state.HasStolen = hasStolen;
    state.HasSold = hasSold;
    state.HasFought = hasFought;
    state.FoodPrices = foodPrices;
    state.FoodQty = foodQty;
    state.FoodCost = foodCost;
    state.WeaponOwned = weaponOwned;
    state.PriceHistory = priceHistory;
}

bool SavedGame::operator==(const SavedGame& o) const
{
    auto sameMoves = [](const std::optional<MoveUnderWay>& a, const std::optional<MoveUnderWay>& b) {
        // One game with a move under way and one without are different; past the next test both
        // have one and can be dereferenced.
        if (a.has_value() != b.has_value())
            return false;
        if (!a)
            return true;
        return sameMove(a->move, b->move) && a->key == b->key
            && std::equal(a->then.begin(), a->then.end(), b->then.begin(), b->then.end(),
                          [](const Decision& x, const Decision& y) {
                              if (x.chase.has_value() != y.chase.has_value())
                                  return false;
                              // With a chase move present the yes flag means nothing, so it is
                              // left out of the comparison.
                              return x.chase ? sameMove(*x.chase, *y.chase) : x.yes == y.yes;
                          });
    };
    auto sameArray = [](const auto& a, const auto& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); };
    auto sameJournal = [](const std::vector<Journal::Entry>& a, const std::vector<Journal::Entry>& b) {
        // Entries are compared through the JSON object they are written as, after the cheaper
        // tests of day and kind, so a new kind needs no comparison of its own here.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Journal::Entry& x, const Journal::Entry& y) {
            return x.day == y.day && x.what.what.index() == y.what.what.index()
                && JournalCodec::entryObject(x) == JournalCodec::entryObject(y);
        });
    };
    // Days count from 1, and each day is itself an array of optional prices: a price never drawn
    // equals only another never drawn.
    auto sameHistory = [&sameArray](const auto& a, const auto& b) {
        for (int d = 1; d <= kLastDay; ++d)
            if (!sameArray(a[d], b[d]))
                return false;
        return true;
    };
    // Amounts are compared exactly, without a tolerance. A NaN would make a game unequal even to
    // itself; impossibility() refuses one in the cash, final score or average costs.
    return playerName == o.playerName && day == o.day && cash == o.cash && debit == o.debit
        && finalScore == o.finalScore && health == o.health && capacity == o.capacity && freeSpace == o.freeSpace
        && itemsHeld == o.itemsHeld && stealCount == o.stealCount && hasStolen == o.hasStolen && hasSold == o.hasSold
        && hasFought == o.hasFought && sameArray(foodPrices, o.foodPrices) && sameArray(foodQty, o.foodQty)
        && sameArray(foodCost, o.foodCost) && sameArray(weaponOwned, o.weaponOwned)
        && sameHistory(priceHistory, o.priceHistory) && scene.place == o.scene.place
        && scene.storeHere == o.scene.storeHere && scene.finishing == o.scene.finishing && scene.over == o.scene.over
        && scene.newGameOffered == o.scene.newGameOffered && marketFood == o.marketFood && truckFood == o.truckFood
        && sameMoves(move, o.move) && sameJournal(journal, o.journal);
}
